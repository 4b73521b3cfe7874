#pragma once

#include "engine/sdl/ScreenPainter.h"
#include "engine/sdl/TextPainter.h"
#include "engine/sdl/TextureCache.h"
#include "engine/ui/CanvasDrawOrder.h"

#include <vector>

namespace engine {
class Image;
class Sprite;
struct UiVertex;
}

namespace engine::sdl {

// Draws the interface in the order the canvases give: images (whole or
// filled in part, tinted by their colour) and text labels, each clipped to
// the masks and scroll viewports that hold it.
class CanvasPainter final : public CanvasDrawVisitor {
 public:
  CanvasPainter(TextureCache& textures, TextCache& texts) : textures_(textures), texts_(texts) {}

  // Draws every canvas through `painter`.
  void Draw(ScreenPainter& painter);

  void DrawGraphic(const GraphicDrawItem& item) override;

 private:
  void DrawImage(const Image& image, const GraphicDrawItem& item);
  // Triangles in the graphic's local space, sampling `sprite` (none: filled with the colour).
  void DrawTriangles(const std::vector<UiVertex>& triangles, const Sprite* sprite, Color color,
                     const GraphicDrawItem& item);

  TextureCache& textures_;
  TextPainter texts_;
  ScreenPainter* painter_ = nullptr;
  std::vector<ScreenVertex> vertices_;
};

}  // namespace engine::sdl
