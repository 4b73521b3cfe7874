#pragma once

#include "engine/sdl/FrameCapture.h"
#include "engine/sdl/SdlHandles.h"

#include <memory>
#include <string>

namespace engine::sdl {

// Where frames are drawn: a resizable window with a hardware renderer where
// the machine has one (software otherwise), or a memory surface drawn by the
// software renderer (tests, screenshots).
class RenderTarget {
 public:
  // Throw std::runtime_error when the window or the renderer cannot be made.
  static std::unique_ptr<RenderTarget> CreateWindowed(const std::string& title, int width, int height);
  static std::unique_ptr<RenderTarget> CreateOffscreen(int width, int height);
  ~RenderTarget();

  SDL_Renderer* renderer() const { return renderer_.get(); }
  // Null offscreen.
  SDL_Window* window() const { return window_.get(); }
  bool offscreen() const { return surface_ != nullptr; }
  const std::string& rendererName() const { return rendererName_; }

  // The drawing area in pixels, as last refreshed.
  int width() const { return width_; }
  int height() const { return height_; }
  // Reads the output size again (after the window changed size); true when it changed.
  bool RefreshSize();

  // Shows the frame drawn (the window) or finishes drawing it (the surface).
  void Present();
  // The pixels of the surface. Throws std::logic_error for a window.
  FrameCapture Capture() const;

 private:
  RenderTarget() = default;
  void TakeRenderer(SDL_Renderer* renderer);

  SurfacePtr surface_;
  WindowPtr window_;
  RendererPtr renderer_;
  std::string rendererName_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace engine::sdl
