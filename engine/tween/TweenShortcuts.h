#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/PropertyTween.h"

namespace engine {

// Tweens of a transform, bound to it (they die with its object). Each starts
// from the value found when its body starts.

// World position.
PropertyTween<Vector3>& DOMove(Transform& transform, Vector3 endValue, float duration);
// Local position.
PropertyTween<Vector3>& DOLocalMove(Transform& transform, Vector3 endValue, float duration);
// One axis of the local position; the other two are left as they stand at each write.
PropertyTween<float>& DOLocalMoveX(Transform& transform, float endValue, float duration);
PropertyTween<float>& DOLocalMoveY(Transform& transform, float endValue, float duration);
// Local scale.
PropertyTween<Vector3>& DOScale(Transform& transform, Vector3 endValue, float duration);

}  // namespace engine
