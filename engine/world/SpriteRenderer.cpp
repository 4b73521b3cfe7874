/*
 * Derives the renderer's world box from the sprite's local box and the transform on each call,
 * caching nothing.
 */
#include "engine/world/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/world/TransformBounds.h"

namespace engine {

Bounds SpriteRenderer::bounds() const {
  if (!sprite) return {transform().position(), Vector3::Zero()};
  return TransformBounds(transform(), sprite->bounds());
}

}  // namespace engine
