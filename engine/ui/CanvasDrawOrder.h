#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <array>
#include <vector>

namespace engine {

class Canvas;
class Graphic;

// The affine map from a graphic's local space to screen pixels (scale, z
// rotation and translation down the hierarchy, then the camera for a
// world-space canvas).
struct ScreenMapping {
  Vector2 origin;  // screen point of the local origin
  Vector2 xAxis;   // screen offset of one local unit along x
  Vector2 yAxis;   // screen offset of one local unit along y

  Vector2 Map(Vector2 local) const { return origin + xAxis * local.x + yAxis * local.y; }
  // Screen pixels per local unit along x (what a font size is multiplied by).
  float pixelsPerUnit() const { return xAxis.Magnitude(); }
};

// What the backend needs to draw one graphic.
struct GraphicDrawItem {
  const Canvas& canvas;    // the root canvas
  const Graphic& graphic;  // an Image or a Text, or another kind
  Rect localRect;          // the graphic's rectangle in its local space
  ScreenMapping localToScreen;
  // The rectangle's corners on the screen: lower-left, upper-left, upper-right, lower-right.
  std::array<Vector2, 4> screenCorners;
  // The graphic's colour with the canvas groups' alpha multiplied in.
  Color color;
};

// Receives the canvases and their graphics in draw order.
class CanvasDrawVisitor {
 public:
  virtual ~CanvasDrawVisitor() = default;
  virtual void BeginCanvas(const Canvas& /*canvas*/) {}
  virtual void DrawGraphic(const GraphicDrawItem& item) = 0;
  virtual void EndCanvas(const Canvas& /*canvas*/) {}
};

// The draw order of the interface: world-space canvases first (they belong to
// the picture plane), then overlay canvases on top; within each kind by
// sortingOrder, equal orders in hierarchy order. Within a canvas, graphics in
// hierarchy order (a parent before its children, children in order), nested
// canvases included. Only enabled graphics on active objects are visited;
// world-space canvases are skipped when there is no main camera.
class CanvasDrawOrder {
 public:
  static std::vector<Canvas*> RootCanvasesInDrawOrder();
  static void Visit(CanvasDrawVisitor& visitor);
};

}  // namespace engine
