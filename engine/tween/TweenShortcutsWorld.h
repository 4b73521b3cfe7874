#pragma once

#include "engine/math/Color.h"
#include "engine/tween/PropertyTween.h"
#include "engine/world/SpriteRenderer.h"

namespace engine {

// Tweens of world renderers, bound to the renderer.

// The renderer's colour, all four channels.
PropertyTween<Color>& DOColor(SpriteRenderer& renderer, Color endValue, float duration);

}  // namespace engine
