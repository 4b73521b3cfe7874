#pragma once

#include <cstdint>

namespace engine {

// Frame time of the runtime, held in 32-bit floats.
class Time {
 public:
  static constexpr float kDefaultFixedDeltaTime = 0.02f;
  // The longest frame time counted; a longer frame counts as this much.
  static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

  static Time& Get();

  float time() const { return time_; }                    // scaled game time since start
  float deltaTime() const { return deltaTime_; }          // scaled time of this frame
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float unscaledTime() const { return unscaledTime_; }
  float fixedTime() const { return fixedTime_; }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
  float fixedDeltaTime() const { return fixedDeltaTime_; }
  void SetFixedDeltaTime(float seconds) { fixedDeltaTime_ = seconds; }
  // Frames per second the backend paces to; -1 means as fast as possible.
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  std::int64_t frameCount() const { return frameCount_; }

 private:
  friend class Runtime;
  void BeginFrame(float unscaledSeconds);

  float time_ = 0.0f;
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  float unscaledTime_ = 0.0f;
  float fixedTime_ = 0.0f;
  float timeScale_ = 1.0f;
  float fixedDeltaTime_ = kDefaultFixedDeltaTime;
  int targetFrameRate_ = -1;
  std::int64_t frameCount_ = 0;
};

}  // namespace engine
