#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/sdl/SdlHandles.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace engine::sdl {

// One corner of a triangle to draw: a screen point (pixels from the
// bottom-left corner) and a texture coordinate (0..1, from the texture's top-left).
struct ScreenVertex {
  Vector2 position;
  Vector2 uv;
};

// Draws triangles and quads given in the engine's screen points through an
// SDL renderer, whose rows run from the top. Upright quads are copied as
// rectangles: the fast path of every renderer, and exact to the texel.
class ScreenPainter {
 public:
  ScreenPainter(SDL_Renderer* renderer, int screenHeight) : renderer_(renderer), screenHeight_(screenHeight) {}

  SDL_Renderer* renderer() const { return renderer_; }
  int screenHeight() const { return screenHeight_; }

  void Clear(Color color);
  // Triangles, three vertices each, tinted by `tint`; without a texture they
  // are filled with the tint. Pairs that form an upright rectangle are copied
  // as rectangles.
  void DrawTriangles(std::span<const ScreenVertex> vertices, SDL_Texture* texture, Color tint);
  // A quad of corners in order around it (lower-left, upper-left, upper-right, lower-right).
  void DrawQuad(const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uvs, SDL_Texture* texture,
                Color tint);
  // The whole texture on an upright quad.
  static constexpr std::array<Vector2, 4> kFullTextureUvs{Vector2{0.0f, 1.0f}, Vector2{0.0f, 0.0f},
                                                          Vector2{1.0f, 0.0f}, Vector2{1.0f, 1.0f}};

  // Limits drawing to a screen rectangle, or lifts the limit. An empty
  // rectangle (after rounding to whole pixels) is refused: the caller skips
  // what it would have drawn.
  bool SetClip(const std::optional<Rect>& screenRect);

 private:
  SDL_FPoint ToSdl(Vector2 screenPoint) const;
  // Copies the quad as a rectangle when it is upright on the screen; false when it is not.
  bool DrawUprightQuad(const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uvs, SDL_Texture* texture,
                       SDL_Color color);

  SDL_Renderer* renderer_;
  int screenHeight_;
  std::vector<SDL_Vertex> buffer_;
};

// A screen colour as SDL takes it.
SDL_Color ToSdlColor(Color color);

}  // namespace engine::sdl
