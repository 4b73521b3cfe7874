/*
 * Advances the frame clock, using raw seconds for unscaled time and capped, scaled seconds for
 * game time.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"

#include <algorithm>

namespace engine {

Time& Time::Get() { return Runtime::Current().time(); }

void Time::BeginFrame(float unscaledSeconds) {
  unscaledDeltaTime_ = unscaledSeconds;
  unscaledTime_ += unscaledSeconds;
  // The cap comes before the scale: a 1 s frame at scale 2 gives about 0.667 s.
  deltaTime_ = std::min(unscaledSeconds, kMaximumDeltaTime) * timeScale_;
  time_ += deltaTime_;
  ++frameCount_;
}

}  // namespace engine
