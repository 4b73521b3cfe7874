#include "engine/sdl/FramePacer.h"

#include <thread>

namespace engine::sdl {
namespace {

constexpr int kDefaultFrameRate = 60;

FramePacer::Clock::duration PeriodOf(int framesPerSecond) {
  return std::chrono::duration_cast<FramePacer::Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
}

}  // namespace

float FramePacer::BeginFrame(int targetFrameRate) {
  const Clock::time_point now = Clock::now();
  float seconds = 1.0f / static_cast<float>(targetFrameRate > 0 ? targetFrameRate : kDefaultFrameRate);
  if (lastStart_) seconds = std::chrono::duration<float>(now - *lastStart_).count();
  lastStart_ = now;
  return seconds;
}

void FramePacer::WaitForNextFrame(int targetFrameRate) {
  if (targetFrameRate <= 0) {
    nextDue_.reset();
    return;
  }
  const Clock::duration period = PeriodOf(targetFrameRate);
  const Clock::time_point now = Clock::now();
  // Far behind (a stall, a slow frame): start the schedule again from now
  // rather than rushing frames to catch up.
  if (!nextDue_ || now > *nextDue_ + period) nextDue_ = now;
  *nextDue_ += period;
  std::this_thread::sleep_until(*nextDue_);
}

}  // namespace engine::sdl
