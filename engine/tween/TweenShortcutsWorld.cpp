/*
 * Builds a colour tween from a getter and a setter that share one Ref to the renderer, which is
 * also passed on as the tween's target.
 */
#include "engine/tween/TweenShortcutsWorld.h"

#include "engine/tween/TweenManager.h"

namespace engine {

PropertyTween<Color>& DOColor(SpriteRenderer& renderer, Color endValue, float duration) {
  Ref<SpriteRenderer> target(renderer);
  return TweenManager::Get().To<Color>([target] { return target->color; },
                                       [target](Color value) { target->color = value; }, endValue, duration,
                                       target);
}

}  // namespace engine
