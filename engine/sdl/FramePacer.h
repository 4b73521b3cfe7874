#pragma once

#include <chrono>
#include <optional>

namespace engine::sdl {

// Keeps frames to a target rate: measures the real time between frames and
// sleeps until the next frame is due. A target of 0 or below runs as fast as
// possible.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;


  // Seconds since the previous frame began (the first frame counts as one
  // frame at the target rate, or at 60 per second without one).
  float BeginFrame(int targetFrameRate);
  // Sleeps until the next frame is due.
  void WaitForNextFrame(int targetFrameRate);

 private:
  std::optional<Clock::time_point> lastStart_;
  std::optional<Clock::time_point> nextDue_;
};

}  // namespace engine::sdl
