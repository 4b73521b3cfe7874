#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/world/AnimationState.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Plays named animation states on the sprite renderer and the transform of
// its object, advancing the state every frame by the game's frame time.
class Animator : public Component {
  ENGINE_COMPONENT(Animator)

 public:
  // Adds a state, or replaces the state of the same name.
  void AddState(AnimationState state);
  const AnimationState* FindState(std::string_view name) const;

  // Starts `stateName` at normalizedTime × its length and shows that pose at
  // once, also when the state is already playing. There is one layer; any
  // `layer` plays on it. An unknown name logs a warning and changes nothing.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);

  // The state played from its start each time the object is shown (none when empty).
  std::string playOnEnable;
  // Raised by every Play of a known state, with the state's name: scenes hang
  // what goes with an effect on it (a shake, a burst of sparks).
  Event<const std::string&> onPlay;

  // The state last played, or nullptr.
  const AnimationState* currentState() const;
  // Seconds into the current state.
  float stateTime() const { return time_; }
  // True while a state runs; a state that does not loop stops at its end.
  bool isPlaying() const { return playing_; }

  void OnEnable() override;
  void Update() override;

 private:
  void ApplyPose() const;

  std::vector<AnimationState> states_;
  std::ptrdiff_t current_ = -1;
  float time_ = 0.0f;
  bool playing_ = false;
};

}  // namespace engine
