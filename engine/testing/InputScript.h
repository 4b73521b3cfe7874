#pragma once

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Scripted touches, mouse and keys for tests. Events are written frame by
// frame; at the input step of each frame of the runtime the script hands the
// events of its next frame to the Input service, just before Input samples
// them, as a backend would.
//
//   InputScript script(runtime);
//   script.FingerDown(0, {100, 100}).NextFrame().FingerMove(0, {100, 140}).NextFrame().FingerUp(0);
//   while (!script.done()) runtime.Step(1.0f / 60.0f);
//
// Writing starts at the next frame to run. NextFrame moves the writing on by
// frames; a gesture helper leaves the writing at the frame after its last event.
class InputScript {
 public:
  explicit InputScript(Runtime& runtime);
  ~InputScript();
  InputScript(const InputScript&) = delete;
  InputScript& operator=(const InputScript&) = delete;

  InputScript& FingerDown(int fingerId, Vector2 position);
  InputScript& FingerMove(int fingerId, Vector2 position);
  // At the finger's last scripted position.
  InputScript& FingerUp(int fingerId);
  InputScript& FingerCancel(int fingerId);
  InputScript& MouseMove(Vector2 position);
  InputScript& MouseDown(int button = kMouseButtonLeft);
  InputScript& MouseUp(int button = kMouseButtonLeft);
  InputScript& KeyDown(KeyCode key);
  InputScript& KeyUp(KeyCode key);
  InputScript& Type(std::string text);
  InputScript& NextFrame(int frames = 1);

  // Gestures built from the steps above.
  // Down in one frame, up in the next.
  InputScript& Tap(Vector2 position, int fingerId = 0);
  // Moves the mouse there, presses in one frame, releases in the next.
  InputScript& Click(Vector2 position, int button = kMouseButtonLeft);
  // Key down in one frame, up in the next.
  InputScript& KeyPress(KeyCode key);
  // Down at `from`, then `frames` frames of even moves ending at `to`, then up at `to` in the frame after.
  InputScript& Drag(int fingerId, Vector2 from, Vector2 to, int frames);
  // The same with the mouse button.
  InputScript& MouseDrag(Vector2 from, Vector2 to, int frames, int button = kMouseButtonLeft);

  // Frames still to run until every written event has reached Input.
  std::size_t framesLeft() const;
  bool done() const { return framesLeft() == 0; }

 private:
  struct State {
    std::deque<std::vector<InputEvent>> frames;  // front: the next frame to run
    std::size_t cursor = 0;                      // the frame being written
  };

  InputScript& Add(InputEvent event);
  static void FeedNextFrame(State& state, InputEvents& events);

  // Shared with the runtime's frame hook, which outlives this script harmlessly.
  std::shared_ptr<State> state_;
  std::map<int, Vector2> fingerPositions_;
  Vector2 mousePosition_;
};

}  // namespace engine
