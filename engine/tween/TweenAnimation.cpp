/*
 * Builds a tween from the component's public fields when it is first played, then steers that same
 * tween through a handle. CreateTween picks the shortcut for the kind, Expect checks that the
 * stored values have the type it needs, and Configure applies the settings and keeps the handle.
 * If a value has the wrong type or a needed component is absent, an error is logged and no tween
 * is made, so the next Play or Restart tries again.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/TweenShortcutsUi.h"
#include "engine/tween/TweenShortcutsWorld.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/SpriteRenderer.h"

#include <string>

namespace engine {

void TweenAnimation::Start() {
  if (autoPlay) Play();
}

void TweenAnimation::Play() {
  if (Tween* tween = tween_.handle.Get()) {
    tween->PlayForward();
  } else {
    // A new tween already plays forward, so it needs no PlayForward call. This branch also runs
    // after the earlier tween was killed, and then reads the fields afresh.
    CreateTween();
  }
}

void TweenAnimation::Restart() {
  if (Tween* tween = tween_.handle.Get()) {
    tween->Restart();
  } else {
    CreateTween();
  }
}

void TweenAnimation::PlayBackwards() {
  if (Tween* tween = tween_.handle.Get()) tween->PlayBackwards();
}

bool TweenAnimation::IsPlaying() const {
  const Tween* tween = tween_.handle.Get();
  return tween != nullptr && tween->IsPlaying();
}

Tween* TweenAnimation::CreateTween() {
  switch (kind) {
    case TweenAnimationKind::Move:
      if (const auto* end = Expect<Vector3>("a Vector3 position")) {
        return Configure(DOMove(transform(), *end, duration));
      }
      return nullptr;
    case TweenAnimationKind::LocalMove:
      if (const auto* end = Expect<Vector3>("a Vector3 position")) {
        return Configure(DOLocalMove(transform(), *end, duration));
      }
      return nullptr;
    case TweenAnimationKind::AnchorPos: {
      // The rectangle is looked up before the value is checked, so an object without one reports
      // that error first.
      auto* rectTransform = dynamic_cast<RectTransform*>(&transform());
      if (rectTransform == nullptr) {
        ReportMissing("layout rectangle");
        return nullptr;
      }
      if (const auto* end = Expect<Vector2>("a Vector2 anchored position")) {
        return Configure(DOAnchorPos(*rectTransform, *end, duration));
      }
      return nullptr;
    }
    case TweenAnimationKind::Scale:
      if (const auto* end = Expect<Vector3>("a Vector3 scale")) {
        return Configure(DOScale(transform(), *end, duration));
      }
      return nullptr;
    case TweenAnimationKind::Fade: {
      const auto* end = Expect<float>("a float alpha");
      if (end == nullptr) return nullptr;
      if (auto* group = GetComponent<CanvasGroup>()) return Configure(DOFade(*group, *end, duration));
      if (auto* graphic = GetComponent<Graphic>()) return Configure(DOFade(*graphic, *end, duration));
      ReportMissing("canvas group, image or text");
      return nullptr;
    }
    case TweenAnimationKind::Color: {
      const auto* end = Expect<engine::Color>("a Color");
      if (end == nullptr) return nullptr;
      if (auto* renderer = GetComponent<SpriteRenderer>()) return Configure(DOColor(*renderer, *end, duration));
      if (auto* graphic = GetComponent<Graphic>()) return Configure(DOColor(*graphic, *end, duration));
      ReportMissing("sprite renderer, image or text");
      return nullptr;
    }
  }
  // Reached only when kind holds a value outside the enumerators, since every case above returns.
  return nullptr;
}

template <class T>
Tween* TweenAnimation::Configure(PropertyTween<T>& tween) {
  // Without SetAutoKill(false) the tween would be killed at its end and the handle would go null,
  // leaving PlayBackwards nothing to act on. The delay and duration are passed by value, so later
  // edits to those fields do not reach the kept tween.
  tween.SetDelay(delay).SetAutoKill(false);
  tween.SetEase(ease).SetRelative(relative);
  // std::get cannot throw here, because Expect has already checked that from holds a T.
  if (from) tween.SetStartValue(std::get<T>(*from));
  // The tween is bound to what it animates, not to this component, so the callbacks hold a Ref and
  // do nothing once the component is gone.
  const Ref<TweenAnimation> self(this);
  tween.OnStepComplete([self] {
    if (TweenAnimation* animation = self.Get()) animation->onStepComplete.Invoke();
  });
  tween.OnComplete([self] {
    if (TweenAnimation* animation = self.Get()) animation->onComplete.Invoke();
  });
  tween_.handle = tween;
  return &tween;
}

// Returns a pointer into the member `to`, so it is good only until that field is assigned another
// type. For Fade, a `to` of 0.5f passes when from is empty or a float; a Vector3 in from is
// refused even though `to` fits.
template <class T>
const T* TweenAnimation::Expect(const char* valueName) {
  const bool fromFits = !from || std::holds_alternative<T>(*from);
  if (std::holds_alternative<T>(to) && fromFits) return &std::get<T>(to);
  Log::Error("TweenAnimation \"" + id + "\" on \"" + gameObject().name + "\": its values must be " + valueName);
  return nullptr;
}

void TweenAnimation::ReportMissing(const char* what) const {
  Log::Error("TweenAnimation \"" + id + "\" on \"" + gameObject().name + "\": the object has no " + what +
             " to animate");
}

}  // namespace engine
