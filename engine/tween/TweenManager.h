#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/Sequence.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// The runtime's tweens. Made on first use (Get or Init), it hooks itself into
// the Tweens phase of every frame and steps each running tween by the frame's
// delta time (scaled, or unscaled for tweens set so).
//
// Frame rule: a tween made, or told to play, in a frame is first stepped at
// the Tweens phase of the next frame, by that frame's delta time. So a tween
// of d seconds made in frame N writes its end value in the first frame whose
// game time is d (within Tween::kTimeTolerance) after frame N's.
class TweenManager : public Service {
 public:
  explicit TweenManager(Runtime& runtime);
  ~TweenManager() override;

  // The current runtime's manager.
  static TweenManager& Get();
  // Makes sure the manager exists, with its default settings; a manager that
  // already exists is left as it is.
  static TweenManager& Init();

  // A tween of the value behind `getter`/`setter` to `endValue`. With a
  // `target`, the tween dies silently once the target is destroyed; the
  // getter and setter are only called while it lives.
  template <class T>
  PropertyTween<T>& To(std::type_identity_t<std::function<T()>> getter,
                       std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration,
                       Ref<Object> target = nullptr);
  Sequence& CreateSequence();

  // The frame step (the manager's frame hook calls it).
  void Update(float deltaTime, float unscaledDeltaTime);

  // Tweens alive that run on their own (not those inside sequences).
  std::size_t activeCount() const;

  // Named tween animations: act on every TweenAnimation with this id on any
  // object of the loaded scenes (and the objects kept across loads), active or
  // not, in hierarchy order. Each answers how many animations it reached.
  // Play: forward from where each stands (nothing for one at its end).
  static int Play(std::string_view id);
  // From the beginning, the delay included, then forward.
  static int Restart(std::string_view id);
  // From where each stands back to its start.
  static int PlayBackwards(std::string_view id);

 private:
  template <class T>
  T& Adopt(std::shared_ptr<T> tween);

  std::vector<std::shared_ptr<Tween>> tweens_;
  // Made while the tweens are being stepped; they join after the step.
  std::vector<std::shared_ptr<Tween>> joining_;
  bool updating_ = false;
};

template <class T>
T& TweenManager::Adopt(std::shared_ptr<T> tween) {
  T& made = *tween;
  (updating_ ? joining_ : tweens_).push_back(std::move(tween));
  return made;
}

template <class T>
PropertyTween<T>& TweenManager::To(std::type_identity_t<std::function<T()>> getter,
                                   std::type_identity_t<std::function<void(T)>> setter, T endValue,
                                   float duration, Ref<Object> target) {
  auto tween = std::make_shared<PropertyTween<T>>(std::move(getter), std::move(setter), endValue, duration);
  tween->SetTarget(target);
  return Adopt(std::move(tween));
}

}  // namespace engine
