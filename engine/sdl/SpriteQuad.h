#pragma once

#include "engine/math/Vector2.h"
#include "engine/world/Sprite.h"

#include <array>

namespace engine::sdl {

// Texture coordinates of a sprite's rectangle on the uploaded texture (whose
// rows run from the top), for the corners lower-left, upper-left, upper-right,
// lower-right.
std::array<Vector2, 4> SpriteCornerUvs(const Sprite& sprite);

// The texture coordinate of `uv` (0..1 across the sprite's rectangle, y up).
Vector2 SpriteUv(const Sprite& sprite, Vector2 uv);

}  // namespace engine::sdl
