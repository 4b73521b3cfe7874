#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

// Pointer ids of the mouse buttons; touches use their finger ids (0 and up).
inline constexpr int kPointerIdMouseLeft = -1;
inline constexpr int kPointerIdMouseRight = -2;
inline constexpr int kPointerIdMouseMiddle = -3;

// What the event system knows about one pointer (a finger or a mouse button)
// while it is pressed and moved; handed to the handlers it calls.
class PointerEventData {
 public:
  enum class InputButton { Left = 0, Right = 1, Middle = 2 };

  PointerEventData() = default;
  explicit PointerEventData(int id) : pointerId(id) {}

  int pointerId = kPointerIdMouseLeft;
  // Touches count as the left button.
  InputButton button = InputButton::Left;
  // Screen pixels from the bottom-left corner.
  Vector2 position;
  // Movement since the last frame.
  Vector2 delta;
  Vector2 pressPosition;

  // The topmost element under the pointer at its last press or release, and at the press.
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;

  // The object that took the press (a pointer-down or click handler), the
  // object hit at the press, and the object that takes the drag.
  Ref<GameObject> pointerPress;
  Ref<GameObject> rawPointerPress;
  Ref<GameObject> pointerDrag;

  bool eligibleForClick = false;
  bool dragging = false;
  // A drag begins only once the pointer has moved the event system's drag
  // threshold from the press; a handler may switch this off on its
  // potential-drag notice to drag from the first move.
  bool useDragThreshold = true;

  bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

}  // namespace engine
