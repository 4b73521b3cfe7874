#include "engine/sdl/ScreenPainter.h"

#include <cmath>

namespace engine::sdl {
namespace {

constexpr int kQuadIndices[] = {0, 1, 2, 0, 2, 3};

}  // namespace

SDL_Color ToSdlColor(Color color) {
  const Color32 c = Color32::FromColor(color);
  return {c.r, c.g, c.b, c.a};
}

SDL_FPoint ScreenPainter::ToSdl(Vector2 screenPoint) const {
  return {screenPoint.x, static_cast<float>(screenHeight_) - screenPoint.y};
}

void ScreenPainter::Clear(Color color) {
  const SDL_Color c = ToSdlColor(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

void ScreenPainter::DrawTriangles(std::span<const ScreenVertex> vertices, SDL_Texture* texture, Color tint) {
  if (vertices.empty()) return;
  const SDL_Color color = ToSdlColor(tint);
  if (color.a == 0) return;
  buffer_.clear();
  for (const ScreenVertex& vertex : vertices) {
    buffer_.push_back({ToSdl(vertex.position), color, {vertex.uv.x, vertex.uv.y}});
  }
  SDL_RenderGeometry(renderer_, texture, buffer_.data(), static_cast<int>(buffer_.size()), nullptr, 0);
}

void ScreenPainter::DrawQuad(const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uvs,
                             SDL_Texture* texture, Color tint) {
  const SDL_Color color = ToSdlColor(tint);
  if (color.a == 0) return;
  SDL_Vertex quad[4];
  for (int i = 0; i < 4; ++i) quad[i] = {ToSdl(corners[i]), color, {uvs[i].x, uvs[i].y}};
  SDL_RenderGeometry(renderer_, texture, quad, 4, kQuadIndices, 6);
}

bool ScreenPainter::SetClip(const std::optional<Rect>& screenRect) {
  if (!screenRect) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return true;
  }
  const int left = static_cast<int>(std::lround(screenRect->xMin()));
  const int right = static_cast<int>(std::lround(screenRect->xMax()));
  const int bottom = static_cast<int>(std::lround(screenRect->yMin()));
  const int top = static_cast<int>(std::lround(screenRect->yMax()));
  if (right <= left || top <= bottom) return false;
  const SDL_Rect clip{left, screenHeight_ - top, right - left, top - bottom};
  SDL_RenderSetClipRect(renderer_, &clip);
  return true;
}

}  // namespace engine::sdl
