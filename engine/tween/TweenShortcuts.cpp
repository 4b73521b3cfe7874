/*
 * Makes transform tweens by handing TweenManager::To a getter, a setter, an end value and the
 * transform to bind to. The lambdas outlive the call, so they capture a Ref and not the reference
 * parameter. They dereference it unchecked, which relies on the same Ref being passed as the
 * target: the tween then dies before it touches a destroyed transform.
 */
#include "engine/tween/TweenShortcuts.h"

#include "engine/tween/TweenManager.h"

namespace engine {

PropertyTween<Vector3>& DOMove(Transform& transform, Vector3 endValue, float duration) {
  Ref<Transform> target(transform);
  return TweenManager::Get().To<Vector3>([target] { return target->position(); },
                                         [target](Vector3 value) { target->SetPosition(value); }, endValue,
                                         duration, target);
}

// Getter, setter and end value are all in the parent's space. Under an unrotated, unscaled parent
// at x 10, an end value with x 2 finishes at world x 12.
PropertyTween<Vector3>& DOLocalMove(Transform& transform, Vector3 endValue, float duration) {
  Ref<Transform> target(transform);
  return TweenManager::Get().To<Vector3>([target] { return target->localPosition(); },
                                         [target](Vector3 value) { target->SetLocalPosition(value); },
                                         endValue, duration, target);
}

PropertyTween<float>& DOLocalMoveX(Transform& transform, float endValue, float duration) {
  Ref<Transform> target(transform);
  return TweenManager::Get().To<float>([target] { return target->localPosition().x; },
                                       [target](float x) {
                                         // The whole position is read again at each write, so X
                                         // and Y tweens can run together: at (1, 5, 0), writing x
                                         // 3 gives (3, 5, 0), whatever moved y in between.
                                         Vector3 position = target->localPosition();
                                         position.x = x;
                                         target->SetLocalPosition(position);
                                       },
                                       endValue, duration, target);
}

PropertyTween<float>& DOLocalMoveY(Transform& transform, float endValue, float duration) {
  Ref<Transform> target(transform);
  return TweenManager::Get().To<float>([target] { return target->localPosition().y; },
                                       [target](float y) {
                                         Vector3 position = target->localPosition();
                                         position.y = y;
                                         target->SetLocalPosition(position);
                                       },
                                       endValue, duration, target);
}

// The setter replaces all three axes. A second scale tween on the same transform does not stop
// this one, so whichever writes later in a frame wins.
PropertyTween<Vector3>& DOScale(Transform& transform, Vector3 endValue, float duration) {
  Ref<Transform> target(transform);
  return TweenManager::Get().To<Vector3>([target] { return target->localScale(); },
                                         [target](Vector3 value) { target->SetLocalScale(value); }, endValue,
                                         duration, target);
}

}  // namespace engine
