/*
 * Turns the engine's screen points, with y growing upwards, into SDL drawing calls, with y growing
 * downwards. Both DrawTriangles and DrawQuad first offer a rectangle to DrawUprightQuad, which
 * copies or fills it on whole pixels, and fall back to SDL_RenderGeometry when it declines.
 * SetClip uses the same rounding and the same flip of y, so clip edges and rectangle edges meet on
 * the same pixels. Blending of plain fills depends on the draw mode set on the renderer
 * beforehand.
 */
#include "engine/sdl/ScreenPainter.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

// Splits a quad, its corners in order around it, along the diagonal from corner 0 to corner 2.
constexpr int kQuadIndices[] = {0, 1, 2, 0, 2, 3};
// Screen coordinates closer than this count as the same line.
constexpr float kUprightTolerance = 1e-3f;

bool Same(float a, float b) { return std::fabs(a - b) <= kUprightTolerance; }

bool SameVertex(const ScreenVertex& a, const ScreenVertex& b) {
  return Same(a.position.x, b.position.x) && Same(a.position.y, b.position.y) && a.uv == b.uv;
}

}  // namespace

SDL_Color ToSdlColor(Color color) {
  const Color32 c = Color32::FromColor(color);
  return {c.r, c.g, c.b, c.a};
}

// With a screen height of 600, a point at y 580 lies 20 pixels below SDL's top edge.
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
  // The test is on the rounded byte, so a tint too faint to reach alpha 1 of 255 draws nothing.
  if (color.a == 0) return;
  buffer_.clear();
  // Sends the triangles gathered so far as one batch; the buffer keeps its capacity for the next
  // one.
  auto flush = [&] {
    if (buffer_.empty()) return;
    SDL_RenderGeometry(renderer_, texture, buffer_.data(), static_cast<int>(buffer_.size()), nullptr, 0);
    buffer_.clear();
  };
  std::size_t i = 0;
  // One or two vertices left over at the end do not make a triangle and are ignored.
  while (i + 3 <= vertices.size()) {
    // Two triangles that make an upright rectangle (lower-left, upper-left,
    // upper-right; lower-left, upper-right, lower-right) are copied as one:
    // renderers stretch rectangles exactly, where large stretched triangles
    // lose precision.
    if (i + 6 <= vertices.size() && SameVertex(vertices[i], vertices[i + 3]) && SameVertex(vertices[i + 2], vertices[i + 4])) {
      // The shared diagonal is i and i + 2, repeated as i + 3 and i + 4, so the four distinct
      // corners are i, i + 1, i + 2 and i + 5.
      const std::array<Vector2, 4> corners{vertices[i].position, vertices[i + 1].position, vertices[i + 2].position,
                                           vertices[i + 5].position};
      const std::array<Vector2, 4> uvs{vertices[i].uv, vertices[i + 1].uv, vertices[i + 2].uv, vertices[i + 5].uv};
      // Earlier triangles must reach the renderer before this rectangle, or those behind it would
      // be painted over it.
      flush();
      if (DrawUprightQuad(corners, uvs, texture, color)) {
        i += 6;
        continue;
      }
    }
    // After a declined pair just its first triangle is taken; the second gets its own turn and may
    // pair with the one after it.
    for (std::size_t k = i; k < i + 3; ++k) {
      buffer_.push_back({ToSdl(vertices[k].position), color, {vertices[k].uv.x, vertices[k].uv.y}});
    }
    i += 3;
  }
  flush();
}

void ScreenPainter::DrawQuad(const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uvs,
                             SDL_Texture* texture, Color tint) {
  const SDL_Color color = ToSdlColor(tint);
  if (color.a == 0) return;
  if (DrawUprightQuad(corners, uvs, texture, color)) return;
  SDL_Vertex quad[4];
  for (int i = 0; i < 4; ++i) quad[i] = {ToSdl(corners[i]), color, {uvs[i].x, uvs[i].y}};
  SDL_RenderGeometry(renderer_, texture, quad, 4, kQuadIndices, 6);
}

// True means the quad is dealt with, even when nothing was drawn; false means nothing was drawn
// and the caller must use triangles.
bool ScreenPainter::DrawUprightQuad(const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uvs,
                                    SDL_Texture* texture, SDL_Color color) {
  // Upright: the corners pair up on two columns and two rows.
  float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
  for (const Vector2& corner : corners) {
    left = std::min(left, corner.x);
    right = std::max(right, corner.x);
    bottom = std::min(bottom, corner.y);
    top = std::max(top, corner.y);
  }
  int topLeft = -1, topRight = -1, bottomRight = -1;
  for (int i = 0; i < 4; ++i) {
    const bool atLeft = Same(corners[i].x, left), atRight = Same(corners[i].x, right);
    const bool atTop = Same(corners[i].y, top), atBottom = Same(corners[i].y, bottom);
    if (!(atLeft || atRight) || !(atTop || atBottom)) return false;
    if (atLeft && atTop) topLeft = i;
    if (atRight && atTop) topRight = i;
    if (atRight && atBottom) bottomRight = i;
  }
  // An index still at -1 means the corners do not cover the rectangle, for example when two
  // coincide. The lower-left one is not needed: the other three fix the size and the texture's
  // direction.
  if (topLeft < 0 || topRight < 0 || bottomRight < 0 || right - left <= 0.0f || top - bottom <= 0.0f) return false;
  // On whole pixels, so that rectangles sharing an edge (the patches of a
  // sliced image) neither leave a gap nor overlap.
  left = std::round(left);
  // Two patches meeting at x 10.4 both round that edge to 10, so one ends where the other starts.
  right = std::round(right);
  bottom = std::round(bottom);
  top = std::round(top);
  if (right <= left || top <= bottom) return true;  // less than a pixel: nothing shows
  const SDL_FRect target{left, static_cast<float>(screenHeight_) - top, right - left, top - bottom};
  if (texture == nullptr) {
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer_, &target);
    return true;
  }
  // The texture must run along the screen's axes (not turned a quarter).
  const Vector2 uvTopLeft = uvs[topLeft], uvTopRight = uvs[topRight], uvBottomRight = uvs[bottomRight];
  // Along the top edge v must stay constant, and along the right edge u must, since a rectangle
  // copy can mirror a texture but not turn it this way.
  if (!Same(uvTopLeft.y, uvTopRight.y) || !Same(uvTopRight.x, uvBottomRight.x)) return false;
  int width = 0, height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  const float u0 = std::min(uvTopLeft.x, uvBottomRight.x), u1 = std::max(uvTopLeft.x, uvBottomRight.x);
  const float v0 = std::min(uvTopLeft.y, uvBottomRight.y), v1 = std::max(uvTopLeft.y, uvBottomRight.y);
  // Texture coordinates become whole texels: u from 0.25 to 0.5 on a texture 64 wide gives x 16 to
  // 32, a source 16 wide.
  const int x0 = static_cast<int>(std::lround(u0 * static_cast<float>(width)));
  const int x1 = static_cast<int>(std::lround(u1 * static_cast<float>(width)));
  const int y0 = static_cast<int>(std::lround(v0 * static_cast<float>(height)));
  const int y1 = static_cast<int>(std::lround(v1 * static_cast<float>(height)));
  // A source that rounds to no texels, such as a single-colour sample at one point, cannot be
  // copied as a rectangle but can still be drawn as triangles.
  if (x1 <= x0 || y1 <= y0) return false;
  const SDL_Rect source{x0, y0, x1 - x0, y1 - y0};
  int flip = SDL_FLIP_NONE;
  // The source rectangle has lost the direction of the coordinates, so mirroring is passed as
  // flags. With u 1 on the left and 0 on the right, the copy is flipped horizontally.
  if (uvTopLeft.x > uvBottomRight.x) flip |= SDL_FLIP_HORIZONTAL;
  if (uvTopLeft.y > uvBottomRight.y) flip |= SDL_FLIP_VERTICAL;
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  SDL_RenderCopyExF(renderer_, texture, &source, &target, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
  // Triangles carry their tint in their vertices; the texture keeps none.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  return true;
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
  // The previous clip stays in force after a refusal, so drawing on regardless would use the wrong
  // limits.
  if (right <= left || top <= bottom) return false;
  // SDL's rectangle starts at its upper edge: at height 600, a clip from y 500 to 580 starts at 20
  // and is 80 high.
  const SDL_Rect clip{left, screenHeight_ - top, right - left, top - bottom};
  SDL_RenderSetClipRect(renderer_, &clip);
  return true;
}

}  // namespace engine::sdl
