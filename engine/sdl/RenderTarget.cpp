/*
 * Creates an SDL renderer over either a window or a memory surface and owns both halves. The two
 * factory functions differ in what they draw on, then meet in TakeRenderer, which finishes the
 * setup. Which of surface_ and window_ is set decides later how Present ends a frame and whether
 * Capture is allowed.
 */
#include "engine/sdl/RenderTarget.h"

#include "engine/core/Log.h"

#include <cstring>
#include <stdexcept>

namespace engine::sdl {
namespace {

constexpr int kBitsPerPixel = 32;

std::string SdlError(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

}  // namespace

// Takes ownership of the renderer, and must run before RefreshSize can ask it for its size.
void RenderTarget::TakeRenderer(SDL_Renderer* renderer) {
  renderer_.reset(renderer);
  SDL_RendererInfo info{};
  rendererName_ = SDL_GetRendererInfo(renderer, &info) == 0 && info.name != nullptr ? info.name : "unknown";
  // SDL's default draw mode overwrites the pixels, alpha included. Blending here is what lets
  // ScreenPainter's translucent untextured fills show what lies beneath.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  RefreshSize();
}

std::unique_ptr<RenderTarget> RenderTarget::CreateWindowed(const std::string& title, int width, int height) {
  std::unique_ptr<RenderTarget> target(new RenderTarget());
  target->window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN));
  if (!target->window_) throw std::runtime_error(SdlError("Cannot open the window"));
  SDL_Renderer* renderer = SDL_CreateRenderer(target->window_.get(), -1, SDL_RENDERER_ACCELERATED);
  if (renderer == nullptr) {
    Log::Info(SdlError("No hardware renderer, drawing in software"));
    renderer = SDL_CreateRenderer(target->window_.get(), -1, SDL_RENDERER_SOFTWARE);
  }
  if (renderer == nullptr) throw std::runtime_error(SdlError("Cannot make a renderer for the window"));
  target->TakeRenderer(renderer);
  return target;
}

std::unique_ptr<RenderTarget> RenderTarget::CreateOffscreen(int width, int height) {
  std::unique_ptr<RenderTarget> target(new RenderTarget());
  // RGBA32 names the byte order in memory, red first on any machine, which Capture relies on when
  // it copies rows straight into Color32.
  target->surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, kBitsPerPixel, SDL_PIXELFORMAT_RGBA32));
  if (!target->surface_) throw std::runtime_error(SdlError("Cannot make the offscreen surface"));
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target->surface_.get());
  if (renderer == nullptr) throw std::runtime_error(SdlError("Cannot make the software renderer"));
  target->TakeRenderer(renderer);
  return target;
}

// Members are destroyed in reverse order of declaration, so the renderer goes before the window or
// surface it draws on.
RenderTarget::~RenderTarget() = default;

bool RenderTarget::RefreshSize() {
  int width = 0, height = 0;
  // On failure the last known size stays in place and counts as unchanged.
  if (SDL_GetRendererOutputSize(renderer_.get(), &width, &height) != 0) return false;
  const bool changed = width != width_ || height != height_;
  width_ = width;
  height_ = height;
  return changed;
}

void RenderTarget::Present() {
  // SDL may queue drawing commands; the flush carries them out, so the surface holds the whole
  // frame.
  if (surface_) {
    SDL_RenderFlush(renderer_.get());
  } else {
    SDL_RenderPresent(renderer_.get());
  }
}

FrameCapture RenderTarget::Capture() const {
  if (!surface_) throw std::logic_error("only an offscreen target can be captured");
  SDL_RenderFlush(renderer_.get());
  FrameCapture capture;
  capture.width = surface_->w;
  capture.height = surface_->h;
  capture.pixels.resize(static_cast<std::size_t>(capture.width) * static_cast<std::size_t>(capture.height));
  const auto* bytes = static_cast<const std::uint8_t*>(surface_->pixels);
  const std::size_t rowBytes = static_cast<std::size_t>(capture.width) * sizeof(Color32);
  // Rows are copied one by one because the surface's pitch, its distance in bytes between rows,
  // may exceed the width's own bytes, while the capture is packed without padding. Row 0 is the
  // top of the picture.
  for (int row = 0; row < capture.height; ++row) {
    std::memcpy(&capture.pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(capture.width)],
                bytes + static_cast<std::size_t>(row) * static_cast<std::size_t>(surface_->pitch), rowBytes);
  }
  return capture;
}

}  // namespace engine::sdl
