#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenSetup.h"
#include "engine/tween/TweenValue.h"

#include <functional>
#include <optional>
#include <utility>

namespace engine {

// A tween of one value (float, Vector2, Vector3 or Color) reached through a getter and
// a setter: from the value it finds when its body starts (or a given start) to
// an end value, or by an offset from the start when relative.
template <class T>
class PropertyTween : public TweenSetup<PropertyTween<T>> {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;

  PropertyTween(Getter getter, Setter setter, T endValue, float duration)
      : getter_(std::move(getter)), setter_(std::move(setter)), endValue_(endValue),
        duration_(duration < 0.0f ? 0.0f : duration) {}

  PropertyTween& SetEase(Ease ease) {
    ease_ = ease;
    return *this;
  }
  // The end value given is an offset from the start value.
  PropertyTween& SetRelative(bool relative = true) {
    relative_ = relative;
    return *this;
  }
  // Every value written is rounded to whole units.
  PropertyTween& SetSnapping(bool snapping = true) {
    snapping_ = snapping;
    return *this;
  }
  // Starts from `start` instead of the value found when the body starts.
  PropertyTween& SetStartValue(T start) {
    givenStart_ = start;
    return *this;
  }

  float Duration() const override { return duration_; }

 protected:
  void Begin() override {
    start_ = givenStart_ ? *givenStart_ : getter_();
    end_ = relative_ ? start_ + endValue_ : endValue_;
  }

  void Seek(float bodyTime, float /*previousBodyTime*/) override {
    T value = bodyTime >= duration_ ? end_ : TweenLerp(start_, end_, EaseValue(ease_, bodyTime / duration_));
    if (snapping_) value = TweenSnap(value);
    setter_(value);
  }

 private:
  Getter getter_;
  Setter setter_;
  T endValue_;
  float duration_;
  Ease ease_ = kDefaultEase;
  bool relative_ = false;
  bool snapping_ = false;
  std::optional<T> givenStart_;
  T start_{};
  T end_{};
};

extern template class PropertyTween<float>;
extern template class PropertyTween<Vector2>;
extern template class PropertyTween<Vector3>;
extern template class PropertyTween<Color>;

}  // namespace engine
