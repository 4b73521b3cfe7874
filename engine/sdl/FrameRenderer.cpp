/*
 * Gathers the render list first, since the camera and its background colour are read from it, then
 * paints background, world and canvases in that order, so later layers cover earlier ones.
 */
#include "engine/sdl/FrameRenderer.h"

#include "engine/world/Camera.h"

namespace engine::sdl {

FrameRenderer::FrameRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), textures_(renderer), texts_(renderer, fonts_), world_(textures_),
      canvases_(textures_, texts_) {}

void FrameRenderer::Render(int screenHeight) {
  ScreenPainter painter(renderer_, screenHeight);
  list_.Collect();
  painter.SetClip(std::nullopt);
  painter.Clear(list_.camera() != nullptr ? list_.camera()->backgroundColor : Color::Black());
  world_.Draw(painter, list_);
  canvases_.Draw(painter);
  texts_.EndFrame();
  textures_.Sweep();
}

}  // namespace engine::sdl
