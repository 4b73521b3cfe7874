#include "engine/sdl/SdlSubsystems.h"

#include "engine/core/Log.h"
#include "engine/sdl/SdlHandles.h"

#include <stdexcept>
#include <string>

namespace engine::sdl {
namespace {

constexpr const char* kOffscreenDriver = "offscreen";

std::string SdlError(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

}  // namespace

SdlSubsystems::SdlSubsystems(bool offscreen) {
  if (offscreen) {
    // Forced over the environment, then forgotten, so a later windowed backend gets the real driver.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) {
      flags_ = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    } else if (SDL_InitSubSystem(SDL_INIT_EVENTS) == 0) {
      // Drawing into memory needs no video driver; events still pump.
      flags_ = SDL_INIT_EVENTS;
    }
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (flags_ == 0) throw std::runtime_error(SdlError("Cannot start SDL's events"));
  } else {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      throw std::runtime_error(SdlError("Cannot start SDL's video (is there a display?)"));
    }
    flags_ = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
  }
  if (TTF_Init() != 0) {
    SDL_QuitSubSystem(flags_);
    throw std::runtime_error(SdlError("Cannot start SDL_ttf"));
  }
}

SdlSubsystems::~SdlSubsystems() {
  TTF_Quit();
  SDL_QuitSubSystem(flags_);
}

}  // namespace engine::sdl
