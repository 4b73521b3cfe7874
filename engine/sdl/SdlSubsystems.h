#pragma once

namespace engine::sdl {

// Starts the SDL subsystems a backend needs (video and events, and the font
// renderer) and stops them again. Offscreen, the video subsystem runs on
// SDL's offscreen driver, so no display is needed. Throws std::runtime_error
// when a subsystem cannot start.
class SdlSubsystems {
 public:
  explicit SdlSubsystems(bool offscreen);
  ~SdlSubsystems();
  SdlSubsystems(const SdlSubsystems&) = delete;
  SdlSubsystems& operator=(const SdlSubsystems&) = delete;

 private:
  unsigned flags_ = 0;
};

}  // namespace engine::sdl
