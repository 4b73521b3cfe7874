/*
 * Runs one state at a time: Play selects it and sets the starting time, and Update moves that time
 * on. Both finish in ApplyPose, which writes the pose for the current time to the sprite renderer
 * and the transform. The current state is held as an index into the list of states, with -1 until
 * something is played.
 */
#include "engine/world/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/world/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

void Animator::AddState(AnimationState state) {
  const auto existing = std::find_if(states_.begin(), states_.end(),
                                     [&](const AnimationState& s) { return s.name == state.name; });
  // Replacing in place keeps the positions of the other states, so current_ still points at the
  // same name.
  if (existing != states_.end()) {
    *existing = std::move(state);
  } else {
    states_.push_back(std::move(state));
  }
}

const AnimationState* Animator::FindState(std::string_view name) const {
  const auto found =
      std::find_if(states_.begin(), states_.end(), [&](const AnimationState& s) { return s.name == name; });
  return found == states_.end() ? nullptr : &*found;
}

const AnimationState* Animator::currentState() const {
  return current_ < 0 ? nullptr : &states_[static_cast<std::size_t>(current_)];
}

void Animator::Play(std::string_view stateName, int /*layer*/, float normalizedTime) {
  const AnimationState* state = FindState(stateName);
  if (state == nullptr) {
    Log::Warning("Animator on '" + gameObject().name + "' has no state named '" + std::string(stateName) + "'");
    return;
  }
  // An index stays right when a later AddState makes the vector reallocate; a pointer would not.
  current_ = state - states_.data();
  const float startFraction = normalizedTime > 0.0f ? std::min(normalizedTime, 1.0f) : 0.0f;
  time_ = startFraction * state->length();
  playing_ = true;
  ApplyPose();
  // Raised last, so listeners find the new state current and its first pose already applied.
  onPlay.Invoke(state->name);
}

void Animator::OnEnable() {
  if (!playOnEnable.empty()) Play(playOnEnable);
}

void Animator::Update() {
  if (!playing_) return;
  // playing_ becomes true only after Play has set current_, so there is a state here.
  const AnimationState& state = *currentState();
  const float length = state.length();
  time_ += Time::Get().deltaTime();
  if (time_ >= length) {
    if (state.loop && length > 0.0f) {
      // Carries the overshoot into the next round: with length 1, a time of 1.25 becomes 0.25.
      time_ = std::fmod(time_, length);
    } else {
      // Pinning the time to the end lets the ApplyPose below show the final pose once before
      // updates stop.
      time_ = length;
      playing_ = false;
    }
  }
  ApplyPose();
}

void Animator::ApplyPose() const {
  const AnimationState* state = currentState();
  if (state == nullptr) return;
  SpriteRenderer* renderer = GetComponent<SpriteRenderer>();
  if (renderer != nullptr && !state->frames.empty()) renderer->sprite = state->frames[state->FrameAt(time_)];
  if (renderer != nullptr && !state->alphaCurve.empty()) renderer->color.a = state->alphaCurve.Evaluate(time_);
  if (!state->scaleCurve.empty()) {
    const float scale = state->scaleCurve.Evaluate(time_);
    transform().SetLocalScale({scale, scale, transform().localScale().z});
  }
}

}  // namespace engine
