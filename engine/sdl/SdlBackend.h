#pragma once

#include "engine/core/Runtime.h"
#include "engine/sdl/FrameCapture.h"
#include "engine/services/Screen.h"

#include <memory>
#include <string>

namespace engine {

struct SdlBackendOptions {
  std::string title = "Quorvex";
  // The drawing area at start; a window can be resized afterwards.
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  // Draws into memory with the software renderer and opens no window
  // (tests, screenshots); Capture() reads the frame back.
  bool offscreen = false;
  // Installs sound through SDL2_mixer as the runtime's Audio service.
  bool audio = true;
};

// The desktop backend of a runtime: a window (or an offscreen surface) that
// each frame's render step draws into, input from the mouse, a touch screen
// and the keyboard, sound, and a frame loop paced to the target frame rate.
// It drives an existing runtime and must end before it. Throws
// std::runtime_error when the window or renderer cannot be made.
class SdlBackend {
 public:
  SdlBackend(Runtime& runtime, SdlBackendOptions options = {});
  ~SdlBackend();
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  // Runs frames, paced to the runtime's targetFrameRate, until the window is
  // closed or the game quits; then raises the quit event.
  void Run();
  // Handles the waiting window and input events, then runs one frame of
  // `seconds` (drawn in its render step).
  void RunFrame(float seconds);
  // Handles the waiting window and input events only.
  void PumpEvents();

  // Resizes the window as the user dragging its border would: the game hears
  // of it through the window's size-change event at the next pump, and the
  // screen, the canvases and the layout follow, as on a phone turning.
  // Windowed only (std::logic_error offscreen).
  void SetWindowSize(int width, int height);

  // The last frame drawn. Offscreen only (std::logic_error otherwise).
  FrameCapture Capture() const;
  // The SDL renderer in use ("software", "opengl", ...).
  const std::string& rendererName() const;

 private:
  struct Parts;
  Runtime& runtime_;
  std::unique_ptr<Parts> parts_;
};

}  // namespace engine
