#pragma once

#include "engine/world/AnimationCurve.h"
#include "engine/world/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// One named state of an Animator: a short animation of the sprite renderer
// on the animator's object. Each part is optional:
// - `frames` shown one after another at `frameRate` frames per second;
// - `scaleCurve` sets the object's local x and y scale over time;
// - `alphaCurve` sets the renderer colour's alpha over time.
// The state lasts as long as its longest part; a looping state starts over
// when it ends, another one holds its last pose.
struct AnimationState {
  static constexpr float kDefaultFrameRate = 12.0f;

  std::string name;
  std::vector<std::shared_ptr<Sprite>> frames;
  float frameRate = kDefaultFrameRate;
  AnimationCurve scaleCurve;
  AnimationCurve alphaCurve;
  bool loop = false;

  // Seconds.
  float length() const;
  // The frame shown `time` seconds into the state.
  std::size_t FrameAt(float time) const;
};

}  // namespace engine
