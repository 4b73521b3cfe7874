/*
 * Maps positions within a sprite's pixel rectangle to texture coordinates by dividing by the
 * texture's size, which must not be zero.
 */
#include "engine/sdl/SpriteQuad.h"

namespace engine::sdl {

Vector2 SpriteUv(const Sprite& sprite, Vector2 uv) {
  const Texture& texture = *sprite.texture();
  const Rect& rect = sprite.rect();
  const float x = rect.x + uv.x * rect.width;
  const float y = rect.y + uv.y * rect.height;
  // On a 100x100 texture, a rectangle at y 20 with height 10 has its lower edge at 1 - 0.2 = 0.8
  // and its upper edge at 0.7.
  return {x / static_cast<float>(texture.width()), 1.0f - y / static_cast<float>(texture.height())};
}

std::array<Vector2, 4> SpriteCornerUvs(const Sprite& sprite) {
  return {SpriteUv(sprite, {0.0f, 0.0f}), SpriteUv(sprite, {0.0f, 1.0f}), SpriteUv(sprite, {1.0f, 1.0f}),
          SpriteUv(sprite, {1.0f, 0.0f})};
}

}  // namespace engine::sdl
