/*
 * Holds the fill amount within its range and computes the rectangle a sprite is drawn in, which
 * ImageGeometry turns into triangles.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Sprite.h"

#include <cmath>

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount); }

bool Image::HasBorder() const { return sprite != nullptr && !sprite->border().IsZero(); }

Rect Image::GetDrawingRect() const {
  Rect drawn = rectTransform().rect();
  if (!preserveAspect || sprite == nullptr || (type == Type::Sliced && HasBorder())) return drawn;
  const Vector2 spriteSize = sprite->rect().size();
  // Guards the divisions below. The negated comparisons also catch sizes that are not numbers.
  if (!(spriteSize.x > 0.0f) || !(spriteSize.y > 0.0f) || !(drawn.width > 0.0f) || !(drawn.height > 0.0f)) {
    return drawn;
  }
  const Vector2 pivot = rectTransform().pivot();
  const float spriteRatio = spriteSize.x / spriteSize.y;
  const float rectRatio = drawn.width / drawn.height;
  // A 200x100 sprite in a 100x100 rectangle has ratio 2 against 1: the height becomes 50, and a
  // pivot of 0.5 moves y up by 25, half the spare height.
  if (spriteRatio > rectRatio) {
    const float fullHeight = drawn.height;
    drawn.height = drawn.width / spriteRatio;
    drawn.y += (fullHeight - drawn.height) * pivot.y;
  } else {
    const float fullWidth = drawn.width;
    drawn.width = drawn.height * spriteRatio;
    drawn.x += (fullWidth - drawn.width) * pivot.x;
  }
  return drawn;
}

}  // namespace engine
