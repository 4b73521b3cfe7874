#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

class Sprite;

// A sprite drawn in the rectangle, tinted by its colour, whole or filled in part.
class Image : public Graphic {
  ENGINE_COMPONENT(Image)

 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // fillOrigin values by fill method.
  enum class OriginHorizontal { Left = 0, Right = 1 };
  enum class OriginVertical { Bottom = 0, Top = 1 };
  enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

  // No sprite: the rectangle is filled with the colour.
  std::shared_ptr<Sprite> sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  // The edge or direction the fill grows from (the enumerations above).
  int fillOrigin = 0;
  // Radial fills grow clockwise when set.
  bool fillClockwise = true;
  // Draws the sprite at its own aspect ratio, as large as fits, placed by the pivot.
  bool preserveAspect = false;

  // The share shown of a Filled image, 0 to 1.
  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1; a value that is not a number counts as 0.
  void SetFillAmount(float amount);

  // Where the sprite is drawn, in the rectangle's local space (the rectangle,
  // narrowed to the sprite's aspect when preserveAspect is set).
  Rect GetDrawingRect() const;

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace engine
