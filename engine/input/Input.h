#pragma once

#include "engine/core/Runtime.h"
#include "engine/input/InputEvents.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector3.h"

#include <array>
#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

inline constexpr int kMouseButtonLeft = 0;
inline constexpr int kMouseButtonRight = 1;
inline constexpr int kMouseButtonMiddle = 2;
inline constexpr int kMouseButtonCount = 3;

// Hooks of the input phase run by order: scripted or backend feeders run
// before this one, so their events land in the frame they were meant for.
inline constexpr int kInputSampleHookOrder = 0;

// Touches, mouse and keys as the current frame sees them. A backend (or a test
// script) pushes events into events(); at the input step of each frame they
// are applied in order, so every component of the frame reads the same state.
//
// A touch that ends in a frame is still listed in that frame with phase Ended
// and is gone in the next. When an event would undo a change made earlier in
// the same frame (a finger down and up, a button pressed and released), it and
// the events after it wait for the next frame, so no press goes unseen.
class Input : public Service {
 public:
  explicit Input(Runtime& runtime);
  ~Input() override;

  static Input& Get();

  InputEvents& events() { return events_; }

  // Set by the backend from what the device offers.
  bool touchSupported() const { return touchSupported_; }
  void SetTouchSupported(bool supported) { touchSupported_ = supported; }
  bool mousePresent() const { return mousePresent_; }
  void SetMousePresent(bool present) { mousePresent_ = present; }

  int touchCount() const { return static_cast<int>(touches_.size()); }
  // Touches in the order their fingers went down; throws std::out_of_range for a bad index.
  Touch GetTouch(int index) const;

  // z is always 0.
  Vector3 mousePosition() const { return Vector3(mousePosition_); }
  bool GetMouseButton(int button) const;      // held
  bool GetMouseButtonDown(int button) const;  // pressed in this frame
  bool GetMouseButtonUp(int button) const;    // released in this frame

  bool GetKey(KeyCode key) const { return keysHeld_.contains(key); }
  bool GetKeyDown(KeyCode key) const { return keysDown_.contains(key); }

  // Text typed in this frame, UTF-8.
  const std::string& inputString() const { return typed_; }

  // Applies the queued events as the new frame's state. The runtime calls it
  // at the input step; tests without a frame loop may call it directly.
  void Sample();

 private:
  struct TouchState {
    Touch touch;
    Vector2 frameStart;  // position when the frame began
    bool changedThisFrame = false;  // went down, or ended, in this frame
  };

  // Each returns false when the event has to wait for the next frame.
  bool Apply(const FingerEvent& event);
  bool Apply(const MouseMoveEvent& event);
  bool Apply(const MouseButtonEvent& event);
  bool Apply(const KeyEvent& event);
  bool Apply(const TextEvent& event);
  TouchState* FindTouch(int fingerId);
  static bool ValidButton(int button) { return button >= 0 && button < kMouseButtonCount; }

  InputEvents events_;
  bool touchSupported_ = false;
  bool mousePresent_ = true;
  std::vector<TouchState> touches_;
  Vector2 mousePosition_;
  std::array<bool, kMouseButtonCount> buttonsHeld_{};
  std::array<bool, kMouseButtonCount> buttonsDown_{};
  std::array<bool, kMouseButtonCount> buttonsUp_{};
  std::set<KeyCode> keysHeld_;
  std::set<KeyCode> keysDown_;
  std::set<KeyCode> keysChanged_;
  std::string typed_;
  // The frame hook holds a weak handle, so a replaced service is never sampled.
  std::shared_ptr<Input*> self_;
};

}  // namespace engine
