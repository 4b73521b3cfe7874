#pragma once

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

#include <string>
#include <variant>

namespace engine {

// What a backend (or a test script) reports between two frames.
struct FingerEvent {
  enum class Kind { Down, Move, Up, Cancel };
  Kind kind = Kind::Down;
  int fingerId = 0;
  Vector2 position;  // pixels from the bottom-left corner
};

struct MouseMoveEvent {
  Vector2 position;  // pixels from the bottom-left corner
};

struct MouseButtonEvent {
  int button = 0;  // 0 left, 1 right, 2 middle
  bool pressed = false;
};

struct KeyEvent {
  KeyCode key = KeyCode::None;
  bool pressed = false;
};

// Text typed on the keyboard, UTF-8.
struct TextEvent {
  std::string text;
};

using InputEvent = std::variant<FingerEvent, MouseMoveEvent, MouseButtonEvent, KeyEvent, TextEvent>;

}  // namespace engine
