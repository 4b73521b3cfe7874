/*
 * Turns a state's frame count, frame rate and curves into its length and the frame due at a time.
 */
#include "engine/world/AnimationState.h"

#include <algorithm>
#include <cmath>

namespace engine {

float AnimationState::length() const {
  const float framesLength =
      (frames.empty() || !(frameRate > 0.0f)) ? 0.0f : static_cast<float>(frames.size()) / frameRate;
  return std::max({framesLength, scaleCurve.duration(), alphaCurve.duration()});
}

std::size_t AnimationState::FrameAt(float time) const {
  if (frames.empty() || !(frameRate > 0.0f) || !(time > 0.0f)) return 0;
  // At 12 frames per second, 0.3 s gives floor(3.6) = 3. At the very end of the frames the index
  // equals their count, hence the cap.
  const float index = std::floor(time * frameRate);
  const float last = static_cast<float>(frames.size() - 1);
  return static_cast<std::size_t>(std::min(index, last));
}

}  // namespace engine
