/*
 * Refuses unusable rectangles, scales and borders by throwing, so that later code can divide by
 * pixelsPerUnit. Both Create overloads end in the constructor and share its checks, while a border
 * is checked against the rectangle when it is set.
 */
#include "engine/world/Sprite.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit, std::string name_)
    : name(std::move(name_)), texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit) {
  // Written as a negated comparison so that NaN, which is not above 0, is refused along with zero
  // and negative values.
  if (!(pixelsPerUnit > 0.0f)) throw std::invalid_argument("Sprite pixelsPerUnit must be positive");
  if (rect.width < 0.0f || rect.height < 0.0f) throw std::invalid_argument("Sprite rectangle size must not be negative");
  if (texture_) {
    const bool inside = rect.x >= 0.0f && rect.y >= 0.0f && rect.xMax() <= static_cast<float>(texture_->width()) &&
                        rect.yMax() <= static_cast<float>(texture_->height());
    if (!inside) throw std::invalid_argument("Sprite rectangle lies outside its texture");
  }
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Vector2 pivot, float pixelsPerUnit,
                                       std::string name) {
  // The texture's size and name have to be read before the std::move in the return statement
  // empties the pointer.
  const Rect whole = texture ? Rect{0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())}
                             : Rect{};
  if (name.empty() && texture) name = texture->name;
  return std::make_shared<Sprite>(std::move(texture), whole, pivot, pixelsPerUnit, std::move(name));
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
                                       std::string name) {
  return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit, std::move(name));
}

void Sprite::SetBorder(const SpriteBorder& border) {
  for (float side : {border.left, border.bottom, border.right, border.top}) {
    if (!std::isfinite(side) || side < 0.0f) throw std::invalid_argument("Sprite border sides must be finite and not negative");
  }
  // Sides may meet but not overlap: a sprite 10 pixels wide takes left 4 and right 6, but not 5
  // and 6. The assignment comes after the checks, so a refused border leaves the old one in place.
  if (border.left + border.right > rect_.width || border.bottom + border.top > rect_.height) {
    throw std::invalid_argument("Sprite border is wider or taller than the sprite");
  }
  border_ = border;
}

Bounds Sprite::bounds() const {
  const Vector3 size(rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_, 0.0f);
  // Puts the pivot at local (0, 0). A 200 by 100 pixel rectangle at 100 pixels per unit is 2 by 1
  // units, and pivot (0.5, 0.5) gives a box from (-1, -0.5) to (1, 0.5).
  const Vector3 min(-pivot_.x * size.x, -pivot_.y * size.y, 0.0f);
  return Bounds::MinMax(min, min + size);
}

}  // namespace engine
