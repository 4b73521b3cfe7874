/*
 * Watches a tween through a weak pointer; one that is killed but not yet erased also reads as
 * null.
 */
#include "engine/tween/TweenHandle.h"

namespace engine {

TweenHandle::TweenHandle(Tween& tween) : tween_(tween.weak_from_this()) {}

Tween* TweenHandle::Get() const {
  Tween* tween = tween_.lock().get();
  return tween != nullptr && tween->IsActive() ? tween : nullptr;
}

void TweenHandle::Kill(bool complete) {
  if (Tween* tween = Get()) tween->Kill(complete);
}

}  // namespace engine
