/*
 * Makes tweens for graphics, canvas groups and layout rectangles from a getter and setter over a
 * captured Ref. That Ref is also the tween's target, so the unchecked dereferences depend on the
 * tween dying with its element. The calls here only register the tween; the values are read and
 * written in the manager's later steps.
 */
#include "engine/tween/TweenShortcutsUi.h"

#include "engine/tween/TweenManager.h"

namespace engine {

PropertyTween<float>& DOFade(Graphic& graphic, float endAlpha, float duration) {
  Ref<Graphic> target(graphic);
  return TweenManager::Get().To<float>([target] { return target->color.a; },
                                       [target](float alpha) { target->color.a = alpha; }, endAlpha, duration,
                                       target);
}

PropertyTween<float>& DOFade(CanvasGroup& group, float endAlpha, float duration) {
  Ref<CanvasGroup> target(group);
  return TweenManager::Get().To<float>([target] { return target->alpha; },
                                       [target](float alpha) { target->alpha = alpha; }, endAlpha, duration,
                                       target);
}

// This writes alpha too, so running it beside DOFade on the same graphic makes both tweens set
// color.a, and the later write in a frame stays.
PropertyTween<Color>& DOColor(Graphic& graphic, Color endValue, float duration) {
  Ref<Graphic> target(graphic);
  return TweenManager::Get().To<Color>([target] { return target->color; },
                                       [target](Color value) { target->color = value; }, endValue, duration,
                                       target);
}

PropertyTween<Vector2>& DOAnchorPos(RectTransform& rectTransform, Vector2 endValue, float duration) {
  Ref<RectTransform> target(rectTransform);
  return TweenManager::Get().To<Vector2>([target] { return target->anchoredPosition(); },
                                         [target](Vector2 value) { target->SetAnchoredPosition(value); },
                                         endValue, duration, target);
}

}  // namespace engine
