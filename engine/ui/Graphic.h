#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class RectTransform;

// Base of the interface elements that draw something inside their object's
// RectTransform: a colour, whether pointer hits land on it, and the canvas it
// belongs to. The backend draws graphics in the order CanvasDrawOrder gives.
class Graphic : public Component {
 public:
  Color color = Color::White();
  // Whether the event system counts a pointer over this graphic as a hit.
  bool raycastTarget = true;

  RectTransform& rectTransform() const;
  // The nearest enabled canvas on this object or above it; nullptr when none.
  Canvas* canvas() const;
  // color, with the alpha of the canvas groups above multiplied in.
  Color EffectiveColor() const;
  // The screen point lies inside the rectangle (through the canvas) and the
  // canvas groups above let raycasts through. raycastTarget and the enabled
  // state are the caller's to check.
  bool Raycast(Vector2 screenPoint) const;
};

}  // namespace engine
