/*
 * Plays scripted input into the Input service, one frame's events at a time. The public calls
 * append events through Add to the frame under the cursor, and NextFrame moves that cursor on. A
 * frame hook ordered just before Input's own sampling calls FeedNextFrame, which pushes the front
 * frame's events and drops that frame. The queue and cursor sit in a shared State that the hook
 * holds weakly, so it does nothing once the script is gone.
 */
#include "engine/testing/InputScript.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Feeds the queue before Input samples it in the same phase.
constexpr int kFeedHookOrder = kInputSampleHookOrder - 1;

Vector2 Between(Vector2 from, Vector2 to, float fraction) { return from + (to - from) * fraction; }

}  // namespace

InputScript::InputScript(Runtime& runtime) : state_(std::make_shared<State>()) {
  runtime.GetService<Input>();  // makes sure the sampling hook exists
  std::weak_ptr<State> weak = state_;
  runtime.AddFrameHook(FramePhase::SampleInput, kFeedHookOrder, [weak, &runtime] {
    if (auto state = weak.lock()) FeedNextFrame(*state, runtime.GetService<Input>().events());
  });
}

InputScript::~InputScript() = default;

// Both the queue and the cursor count from the next frame to run, so each frame run takes one off
// both. A cursor already at 0 stays there, and later events go to the next frame.
void InputScript::FeedNextFrame(State& state, InputEvents& events) {
  if (!state.frames.empty()) {
    for (InputEvent& event : state.frames.front()) events.Push(std::move(event));
    state.frames.pop_front();
  }
  if (state.cursor > 0) --state.cursor;
}

InputScript& InputScript::Add(InputEvent event) {
  State& state = *state_;
  // Waits leave gaps that become empty frames: with one frame queued and the cursor at 2, the
  // queue grows to three and the middle one feeds nothing.
  if (state.frames.size() <= state.cursor) state.frames.resize(state.cursor + 1);
  state.frames[state.cursor].push_back(std::move(event));
  return *this;
}

InputScript& InputScript::FingerDown(int fingerId, Vector2 position) {
  fingerPositions_[fingerId] = position;
  return Add(FingerEvent{FingerEvent::Kind::Down, fingerId, position});
}

InputScript& InputScript::FingerMove(int fingerId, Vector2 position) {
  fingerPositions_[fingerId] = position;
  return Add(FingerEvent{FingerEvent::Kind::Move, fingerId, position});
}

InputScript& InputScript::FingerUp(int fingerId) {
  // A finger that was never scripted gets a default Vector2 here, as the map creates the missing
  // entry.
  return Add(FingerEvent{FingerEvent::Kind::Up, fingerId, fingerPositions_[fingerId]});
}

InputScript& InputScript::FingerCancel(int fingerId) {
  return Add(FingerEvent{FingerEvent::Kind::Cancel, fingerId, fingerPositions_[fingerId]});
}

InputScript& InputScript::MouseMove(Vector2 position) {
  mousePosition_ = position;
  return Add(MouseMoveEvent{position});
}

InputScript& InputScript::MouseDown(int button) { return Add(MouseButtonEvent{button, true}); }
InputScript& InputScript::MouseUp(int button) { return Add(MouseButtonEvent{button, false}); }
InputScript& InputScript::KeyDown(KeyCode key) { return Add(KeyEvent{key, true}); }
InputScript& InputScript::KeyUp(KeyCode key) { return Add(KeyEvent{key, false}); }
InputScript& InputScript::Type(std::string text) { return Add(TextEvent{std::move(text)}); }

InputScript& InputScript::NextFrame(int frames) {
  // Negative counts are taken as 0, since the cast would turn them into a huge cursor.
  state_->cursor += static_cast<std::size_t>(std::max(frames, 0));
  return *this;
}

InputScript& InputScript::Tap(Vector2 position, int fingerId) {
  return FingerDown(fingerId, position).NextFrame().FingerUp(fingerId).NextFrame();
}

InputScript& InputScript::Click(Vector2 position, int button) {
  return MouseMove(position).MouseDown(button).NextFrame().MouseUp(button).NextFrame();
}

InputScript& InputScript::KeyPress(KeyCode key) { return KeyDown(key).NextFrame().KeyUp(key).NextFrame(); }

// Takes frames + 2 frames in all. From (100, 100) to (100, 140) in 4 frames, the moves reach y =
// 110, 120, 130 and 140; a count below 1 still makes one move, straight to `to`.
InputScript& InputScript::Drag(int fingerId, Vector2 from, Vector2 to, int frames) {
  FingerDown(fingerId, from).NextFrame();
  const int steps = std::max(frames, 1);
  for (int i = 1; i <= steps; ++i) {
    FingerMove(fingerId, Between(from, to, static_cast<float>(i) / static_cast<float>(steps))).NextFrame();
  }
  return FingerUp(fingerId).NextFrame();
}

InputScript& InputScript::MouseDrag(Vector2 from, Vector2 to, int frames, int button) {
  MouseMove(from).MouseDown(button).NextFrame();
  const int steps = std::max(frames, 1);
  for (int i = 1; i <= steps; ++i) {
    MouseMove(Between(from, to, static_cast<float>(i) / static_cast<float>(steps))).NextFrame();
  }
  return MouseUp(button).NextFrame();
}

// The cursor counts too, so a trailing NextFrame(3) keeps the script running for three more frames
// after the last event.
std::size_t InputScript::framesLeft() const { return std::max(state_->frames.size(), state_->cursor); }

}  // namespace engine
