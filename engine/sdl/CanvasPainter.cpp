/*
 * Walks the canvases' graphics and turns each image into textured or plainly coloured triangles,
 * while texts go to the text painter. Draw keeps the screen painter in painter_ for the length of
 * the visit, and DrawGraphic relies on it, so it must run only inside Draw. Images and their
 * shadows both end in DrawTriangles, which maps local points to the screen.
 */
#include "engine/sdl/CanvasPainter.h"

#include "engine/sdl/SpriteQuad.h"
#include "engine/sdl/UiClip.h"
#include "engine/ui/DropShadow.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/Text.h"
#include "engine/world/Sprite.h"

namespace engine::sdl {

void CanvasPainter::Draw(ScreenPainter& painter) {
  painter_ = &painter;
  CanvasDrawOrder::Visit(*this);
  // Lifts the last graphic's clip so that it does not limit what is drawn next.
  painter.SetClip(std::nullopt);
  painter_ = nullptr;
}

void CanvasPainter::DrawGraphic(const GraphicDrawItem& item) {
  const std::optional<Rect> clip = ClipRectFor(item.graphic, item.canvas);
  if (!painter_->SetClip(clip)) return;
  if (const auto* image = dynamic_cast<const Image*>(&item.graphic)) {
    DrawImage(*image, item);
  } else if (const auto* text = dynamic_cast<const Text*>(&item.graphic)) {
    texts_.Draw(*painter_, *text, item, FocusedFieldShowing(*text));
  }
}

void CanvasPainter::DrawImage(const Image& image, const GraphicDrawItem& item) {
  // Enabled shadows go first, in component order, so the image covers them.
  for (const auto& component : image.gameObject().components()) {
    const auto* shadow = dynamic_cast<const DropShadow*>(component.get());
    if (shadow != nullptr && shadow->enabled()) {
      DrawTriangles(shadow->Triangles(image), shadow->SpriteUnder(image).get(), shadow->ColorUnder(image), item);
    }
  }
  DrawTriangles(ImageGeometry::Triangles(image), image.sprite.get(), item.color, item);
}

void CanvasPainter::DrawTriangles(const std::vector<UiVertex>& triangles, const Sprite* sprite, Color color,
                                  const GraphicDrawItem& item) {
  SDL_Texture* texture = nullptr;
  if (sprite != nullptr) {
    // A sprite without a texture is a shape only and shows nothing.
    texture = textures_.Get(sprite->texture());
    if (texture == nullptr) return;
  }
  vertices_.clear();
  for (const UiVertex& vertex : triangles) {
    // Without a sprite the vertex's uv passes unchanged, as no texture is sampled.
    vertices_.push_back({item.localToScreen.Map(vertex.position), sprite != nullptr ? SpriteUv(*sprite, vertex.uv) : vertex.uv});
  }
  painter_->DrawTriangles(vertices_, texture, color);
}

}  // namespace engine::sdl
