#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

class Sprite;

// A sprite drawn in the rectangle, tinted by its colour: whole, filled in
// part, or sliced by the sprite's border (corners kept at their size, edges
// and centre stretched, so rounded shapes stay round at any size).
class Image : public Graphic {
  ENGINE_COMPONENT(Image)

 public:
  enum class Type { Simple, Filled, Sliced };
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
  // Draws the sprite at its own aspect ratio, as large as fits, placed by the
  // pivot (not for a sliced image whose sprite has a border).
  bool preserveAspect = false;

  // Canvas units per sprite pixel of a sliced border are
  // kReferencePixelsPerUnit / (the sprite's pixelsPerUnit * this multiplier):
  // a sprite of 100 pixels per unit keeps a 16-pixel corner 16 canvas units
  // wide, so corners scale with the canvas like everything else on it.
  static constexpr float kReferencePixelsPerUnit = 100.0f;
  float pixelsPerUnitMultiplier = 1.0f;

  // Whether a sliced image has a border to keep (otherwise it draws as Simple).
  bool HasBorder() const;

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
