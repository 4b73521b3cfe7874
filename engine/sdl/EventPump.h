#pragma once

#include "engine/math/Vector2.h"
#include "engine/sdl/FingerIds.h"
#include "engine/sdl/RenderTarget.h"

#include <functional>

namespace engine {
class Runtime;
}

namespace engine::sdl {

// Hands what SDL reports to the runtime: the mouse (position, buttons),
// fingers on a touch screen, keys and typed text go to the Input service in
// screen pixels from the bottom-left corner; closing the window asks the
// runtime to quit; focus changes reach the components; size changes go to
// `resized`.
class EventPump {
 public:
  EventPump(Runtime& runtime, RenderTarget& target, std::function<void()> resized);

  // Handles every event waiting.
  void Pump();

 private:
  void Handle(const SDL_Event& event);
  void HandleWindow(const SDL_WindowEvent& event);
  void HandleFinger(const SDL_TouchFingerEvent& event);
  Vector2 FromWindowPoint(int x, int y) const;

  Runtime& runtime_;
  RenderTarget& target_;
  std::function<void()> resized_;
  FingerIds fingers_;
};

}  // namespace engine::sdl
