#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/world/Bounds.h"
#include "engine/world/Texture.h"

#include <memory>
#include <string>

namespace engine {

// The edges of a sprite that a sliced image keeps at their size, in texture
// pixels from each side of the sprite's rectangle (corners kept, edges and
// centre stretched).
struct SpriteBorder {
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;

  bool IsZero() const { return left == 0.0f && bottom == 0.0f && right == 0.0f && top == 0.0f; }
  friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
};

// A rectangle of a texture placed in the world: its pivot (0..1 across the
// rectangle, (0.5, 0.5) the centre) lands on the object's origin, and
// pixelsPerUnit texture pixels span one local unit. Sprites are assets shared
// through std::shared_ptr. A sprite without a texture has a size only (a mask
// shape, say) and draws nothing.
class Sprite {
 public:
  static constexpr float kDefaultPixelsPerUnit = 100.0f;

  // Throws std::invalid_argument for a negative size, a rectangle outside the
  // texture or a pixelsPerUnit that is not positive.
  Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
         float pixelsPerUnit = kDefaultPixelsPerUnit, std::string name = {});

  // The sprite of a whole texture.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Vector2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = kDefaultPixelsPerUnit, std::string name = {});
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = kDefaultPixelsPerUnit, std::string name = {});

  std::string name;

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  // In texture pixels, rows from the bottom.
  const Rect& rect() const { return rect_; }
  const Vector2& pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }

  // No border unless set.
  const SpriteBorder& border() const { return border_; }
  // Throws std::invalid_argument for a negative or non-finite side, or sides
  // that together exceed the rectangle's width or height.
  void SetBorder(const SpriteBorder& border);

  // The box the sprite covers in its object's local units (z extent 0).
  Bounds bounds() const;

 private:
  std::shared_ptr<Texture> texture_;
  Rect rect_;
  Vector2 pivot_;
  float pixelsPerUnit_;
  SpriteBorder border_;
};

}  // namespace engine
