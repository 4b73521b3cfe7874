#pragma once

#include "engine/input/InputEvent.h"

#include <cstddef>
#include <deque>
#include <string>
#include <utility>

namespace engine {

// The queue between a backend and the Input service: the backend pushes what
// happened since the last frame, Input takes it when it samples a frame.
// Main thread only.
class InputEvents {
 public:
  void FingerDown(int fingerId, Vector2 position) { Push(FingerEvent{FingerEvent::Kind::Down, fingerId, position}); }
  void FingerMove(int fingerId, Vector2 position) { Push(FingerEvent{FingerEvent::Kind::Move, fingerId, position}); }
  void FingerUp(int fingerId, Vector2 position) { Push(FingerEvent{FingerEvent::Kind::Up, fingerId, position}); }
  void FingerCancel(int fingerId, Vector2 position) { Push(FingerEvent{FingerEvent::Kind::Cancel, fingerId, position}); }
  void MouseMove(Vector2 position) { Push(MouseMoveEvent{position}); }
  void MouseButton(int button, bool pressed) { Push(MouseButtonEvent{button, pressed}); }
  void Key(KeyCode key, bool pressed) { Push(KeyEvent{key, pressed}); }
  void Text(std::string text) { Push(TextEvent{std::move(text)}); }

  void Push(InputEvent event) { queue_.push_back(std::move(event)); }

  bool empty() const { return queue_.empty(); }
  std::size_t size() const { return queue_.size(); }
  const InputEvent& front() const { return queue_.front(); }
  void PopFront() { queue_.pop_front(); }
  void Clear() { queue_.clear(); }

 private:
  std::deque<InputEvent> queue_;
};

}  // namespace engine
