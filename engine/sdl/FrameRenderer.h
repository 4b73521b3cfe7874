#pragma once

#include "engine/sdl/CanvasPainter.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/TextCache.h"
#include "engine/sdl/TextureCache.h"
#include "engine/sdl/WorldPainter.h"
#include "engine/world/WorldRenderList.h"

namespace engine::sdl {

// Draws one frame of the loaded scenes: the main camera's background, the
// world through that camera, then the interface on top.
class FrameRenderer {
 public:
  explicit FrameRenderer(SDL_Renderer* renderer);

  void Render(int screenHeight);

  FontLibrary& fonts() { return fonts_; }

 private:
  SDL_Renderer* renderer_;
  TextureCache textures_;
  FontLibrary fonts_;
  TextCache texts_;
  WorldPainter world_;
  CanvasPainter canvases_;
  WorldRenderList list_;
};

}  // namespace engine::sdl
