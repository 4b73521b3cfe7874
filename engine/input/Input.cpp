/*
 * Turns a queue of input events into a state that stays fixed for a frame. Sample runs as a frame
 * hook, clears what lasted one frame and then applies events in order. An Apply overload returns
 * true when its event is used up, and false when it would hide a change made in the same frame;
 * that event and those behind it then wait for the next frame, so quick presses and taps are not
 * lost.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <variant>

namespace engine {

Input::Input(Runtime& runtime) : self_(std::make_shared<Input*>(this)) {
  // The runtime keeps the hook even if this service is replaced. The weak pointer expires with the
  // Input, which turns the hook into a no-op instead of a call on a dead object.
  std::weak_ptr<Input*> self = self_;
  runtime.AddFrameHook(FramePhase::SampleInput, kInputSampleHookOrder, [self] {
    if (auto input = self.lock()) (*input)->Sample();
  });
}

Input::~Input() = default;

Input& Input::Get() { return Runtime::Current().GetService<Input>(); }

// The index is a place in the current list, not a finger id, and it can shift between frames as
// ended touches are removed.
Touch Input::GetTouch(int index) const {
  if (index < 0 || index >= touchCount()) {
    throw std::out_of_range("Input::GetTouch: index " + std::to_string(index) + " out of range");
  }
  return touches_[static_cast<std::size_t>(index)].touch;
}

bool Input::GetMouseButton(int button) const {
  return ValidButton(button) && buttonsHeld_[static_cast<std::size_t>(button)];
}

bool Input::GetMouseButtonDown(int button) const {
  return ValidButton(button) && buttonsDown_[static_cast<std::size_t>(button)];
}

bool Input::GetMouseButtonUp(int button) const {
  return ValidButton(button) && buttonsUp_[static_cast<std::size_t>(button)];
}

void Input::Sample() {
  // An ended touch stays readable for the frame in which it ended and goes at the start of the
  // next.
  std::erase_if(touches_, [](const TouchState& state) {
    return state.touch.phase == TouchPhase::Ended || state.touch.phase == TouchPhase::Canceled;
  });
  for (TouchState& state : touches_) {
    state.touch.phase = TouchPhase::Stationary;
    state.touch.deltaPosition = Vector2::Zero();
    // Deltas are measured from here, so several moves in a frame add up: from x 10 to 14 to 17
    // gives 7.
    state.frameStart = state.touch.position;
    state.changedThisFrame = false;
  }
  buttonsDown_.fill(false);
  buttonsUp_.fill(false);
  keysDown_.clear();
  keysChanged_.clear();
  typed_.clear();

  while (!events_.empty()) {
    const bool applied = std::visit([this](const auto& event) { return Apply(event); }, events_.front());
    if (!applied) break;
    events_.PopFront();
  }
}

Input::TouchState* Input::FindTouch(int fingerId) {
  for (TouchState& state : touches_) {
    if (state.touch.fingerId == fingerId) return &state;
  }
  return nullptr;
}

// Down, Up and Down of one finger queued together take three frames: Began, then Ended, then a new
// touch that is Began.
bool Input::Apply(const FingerEvent& event) {
  TouchState* state = FindTouch(event.fingerId);
  const bool ended = state != nullptr &&
                     (state->touch.phase == TouchPhase::Ended || state->touch.phase == TouchPhase::Canceled);
  switch (event.kind) {
    case FingerEvent::Kind::Down:
      if (ended) return false;  // the same finger again: a new touch in the next frame
      if (state != nullptr) return true;  // already down: a repeated report
      touches_.push_back({Touch{event.fingerId, event.position, Vector2::Zero(), TouchPhase::Began},
                          event.position, true});
      return true;
    case FingerEvent::Kind::Move:
      if (state == nullptr || ended) return true;
      state->touch.position = event.position;
      state->touch.deltaPosition = event.position - state->frameStart;
      // A touch that moves in its first frame keeps Began, so its start is still seen; only
      // position and delta change.
      if (state->touch.phase != TouchPhase::Began) {
        state->touch.phase = state->touch.deltaPosition == Vector2::Zero() ? TouchPhase::Stationary : TouchPhase::Moved;
      }
      return true;
    case FingerEvent::Kind::Up:
    case FingerEvent::Kind::Cancel:
      if (state == nullptr || ended) return true;
      if (state->changedThisFrame) return false;  // went down in this frame: lift it in the next
      state->touch.position = event.position;
      state->touch.deltaPosition = event.position - state->frameStart;
      state->touch.phase = event.kind == FingerEvent::Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
      state->changedThisFrame = true;
      return true;
  }
  return true;
}

bool Input::Apply(const MouseMoveEvent& event) {
  mousePosition_ = event.position;
  return true;
}

bool Input::Apply(const MouseButtonEvent& event) {
  // Reported as used up, because a refused event stays at the front and would block the queue for
  // good.
  if (!ValidButton(event.button)) return true;
  const auto b = static_cast<std::size_t>(event.button);
  if (buttonsHeld_[b] == event.pressed) return true;  // no change
  // A press and release queued together thus give one frame with the button down and the next with
  // it up.
  if (buttonsDown_[b] || buttonsUp_[b]) return false;  // changed already in this frame
  buttonsHeld_[b] = event.pressed;
  (event.pressed ? buttonsDown_ : buttonsUp_)[b] = true;
  return true;
}

bool Input::Apply(const KeyEvent& event) {
  // Tested before the changed set, so a repeat of the current state is dropped instead of holding
  // up the queue.
  if (GetKey(event.key) == event.pressed) return true;  // auto-repeat or a stray release
  if (keysChanged_.contains(event.key)) return false;
  keysChanged_.insert(event.key);
  if (event.pressed) {
    keysHeld_.insert(event.key);
    keysDown_.insert(event.key);
  } else {
    keysHeld_.erase(event.key);
  }
  return true;
}

bool Input::Apply(const TextEvent& event) {
  // Appends, since one frame can apply several text events; Sample empties the string first.
  typed_ += event.text;
  return true;
}

}  // namespace engine
