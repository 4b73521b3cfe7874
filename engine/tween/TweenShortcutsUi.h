#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Tweens of interface elements, bound to the element they change.

// The alpha of an image's or a text's colour; the other channels are left as
// they stand at each write.
PropertyTween<float>& DOFade(Graphic& graphic, float endAlpha, float duration);
// The alpha of a canvas group.
PropertyTween<float>& DOFade(CanvasGroup& group, float endAlpha, float duration);
// The colour of an image or a text, all four channels.
PropertyTween<Color>& DOColor(Graphic& graphic, Color endValue, float duration);
// The anchored position of a layout rectangle.
PropertyTween<Vector2>& DOAnchorPos(RectTransform& rectTransform, Vector2 endValue, float duration);

}  // namespace engine
