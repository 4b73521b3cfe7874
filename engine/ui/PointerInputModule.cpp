/*
 * Keeps one PointerEventData per finger and per mouse button from frame to frame, and on each
 * Process turns the difference from the current input into handler calls. The touch and mouse
 * paths both refresh the pointer's position, delta and, on a press or release, its raycast result.
 * They then run ProcessPress before ProcessDrag, because the press chooses the pointerPress and
 * pointerDrag targets that the later steps read. Release sends pointer-up and click before it ends
 * the drag, and EndDrag also closes the drags of fingers that vanish and of a Reset.
 */
#include "engine/ui/PointerInputModule.h"

#include "engine/input/Input.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

#include <optional>
#include <set>

namespace engine {
namespace {

PointerEventData::InputButton ButtonOf(int mouseButton) {
  // The cast relies on the button indices matching the enum values: 0 is Left, 1 is Right and 2 is
  // Middle, the same order as the slots of mouse_.
  return static_cast<PointerEventData::InputButton>(mouseButton);
}

bool ShouldStartDrag(const PointerEventData& data, int threshold) {
  if (!data.useDragThreshold) return true;
  // Measured from the press rather than from the last frame, so a slow movement adds up. Squares
  // are compared to avoid a root: with a threshold of 10, a move of (6, 8) gives 36 + 64 = 100 and
  // starts the drag.
  const Vector2 moved = data.position - data.pressPosition;
  const auto limit = static_cast<float>(threshold);
  return moved.x * moved.x + moved.y * moved.y >= limit * limit;
}

}  // namespace

void PointerInputModule::Process(EventSystem& eventSystem, const Input& input) {
  if (ProcessTouches(eventSystem, input)) return;
  if (input.mousePresent()) ProcessMouse(eventSystem, input);
}

void PointerInputModule::Reset() {
  // The drags end before the records go, since EndDrag needs pointerDrag to reach the handler. No
  // pointer-up or click is sent here.
  for (auto& [id, data] : touches_) EndDrag(data);
  touches_.clear();
  for (PointerEventData& data : mouse_) {
    EndDrag(data);
    data = PointerEventData(data.pointerId);
  }
}

bool PointerInputModule::ProcessTouches(EventSystem& eventSystem, const Input& input) {
  const int count = input.touchCount();
  std::set<int> present;
  for (int i = 0; i < count; ++i) {
    const Touch touch = input.GetTouch(i);
    present.insert(touch.fingerId);
    const bool pressed = touch.phase == TouchPhase::Began;
    const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    // An existing record is left as it is, so the press and drag targets last from frame to frame.
    // A finger first seen without a Began phase, for instance after a Reset, gets a new record
    // with no targets.
    auto [it, created] = touches_.try_emplace(touch.fingerId, PointerEventData(touch.fingerId));
    PointerEventData& data = it->second;
    if (pressed) data = PointerEventData(touch.fingerId);
    data.button = PointerEventData::InputButton::Left;
    // A new record holds no earlier position of this finger, so subtracting it would report a
    // jump.
    data.delta = (pressed || created) ? Vector2::Zero() : touch.position - data.position;
    data.position = touch.position;
    if (pressed || released) data.pointerCurrentRaycast = eventSystem.RaycastTopmost(touch.position);
    ProcessPress(eventSystem, data, pressed, released);
    if (released) {
      // This destroys the record that data refers to, so nothing may use data afterwards; Release
      // has already ended the drag.
      touches_.erase(touch.fingerId);
    } else {
      ProcessDrag(eventSystem, data);
    }
  }
  // Fingers that went without a release (the input was reset) end their drags.
  for (auto it = touches_.begin(); it != touches_.end();) {
    if (present.contains(it->first)) {
      ++it;
    } else {
      EndDrag(it->second);
      it = touches_.erase(it);
    }
  }
  return count > 0;
}

void PointerInputModule::ProcessMouse(EventSystem& eventSystem, const Input& input) {
  const Vector2 position = input.mousePosition().XY();
  // Filled by the first button that changes and shared by the others, so a frame casts at most
  // once for the mouse.
  std::optional<RaycastResult> hit;
  for (int button = 0; button < kMouseButtonCount; ++button) {
    PointerEventData& data = mouse_[static_cast<std::size_t>(button)];
    const bool pressed = input.GetMouseButtonDown(button);
    const bool released = input.GetMouseButtonUp(button);
    data.button = ButtonOf(button);
    // Updated for buttons that are up as well, so the position is current when a press comes.
    data.delta = position - data.position;
    data.position = position;
    if (pressed || released) {
      if (!hit) hit = eventSystem.RaycastTopmost(position);
      data.pointerCurrentRaycast = *hit;
    }
    ProcessPress(eventSystem, data, pressed, released);
    if (input.GetMouseButton(button)) ProcessDrag(eventSystem, data);
  }
}

void PointerInputModule::ProcessPress(EventSystem& eventSystem, PointerEventData& data, bool pressed, bool released) {
  // Null when the last press or release hit nothing. Between presses and releases it is the older
  // hit, which is why it is used only in those two cases.
  GameObject* current = data.pointerCurrentRaycast.gameObject.Get();
  if (pressed) {
    data.eligibleForClick = true;
    // With no movement, ProcessDrag returns early, so a drag cannot begin in the frame of its
    // press.
    data.delta = Vector2::Zero();
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    // A press elsewhere than on the selected object deselects it.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(current) != eventSystem.currentSelectedGameObject()) {
      // This comes before the pointer-down call, so a handler that selects its own object there
      // keeps the selection.
      eventSystem.SetSelectedGameObject(nullptr);
    }
    GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        current, [&data](IPointerDownHandler& handler) { handler.OnPointerDown(data); });
    // An object that handles clicks but not pointer-down still has to be remembered, or Release
    // would have nothing to click.
    if (press == nullptr) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    data.pointerPress = Ref<GameObject>(press);
    data.rawPointerPress = Ref<GameObject>(current);
    data.pointerDrag = Ref<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(current));
    // Sent after useDragThreshold was set back to true above, so a handler that switches it off is
    // not overruled.
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        data.pointerDrag.Get(), [&data](IInitializePotentialDragHandler& handler) { handler.OnInitializePotentialDrag(data); });
  }
  // A press and release in the same frame run in that order, so a quick click is not lost.
  if (released) Release(data, current);
}

void PointerInputModule::Release(PointerEventData& data, GameObject* current) {
  GameObject* press = data.pointerPress.Get();
  ExecuteEvents::Execute<IPointerUpHandler>(press, [&data](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
  // The element under the release must lead to the same click handler. Pressing one child of a
  // button and releasing over another child still clicks; releasing over a different button does
  // not.
  if (press != nullptr && data.eligibleForClick && ExecuteEvents::GetEventHandler<IPointerClickHandler>(current) == press) {
    ExecuteEvents::Execute<IPointerClickHandler>(press, [&data](IPointerClickHandler& handler) { handler.OnPointerClick(data); });
  }
  EndDrag(data);
  data.eligibleForClick = false;
  data.pointerPress = nullptr;
  data.rawPointerPress = nullptr;
}

void PointerInputModule::EndDrag(PointerEventData& data) {
  // OnEndDrag is sent only after an OnBeginDrag. A press that never passed the threshold just
  // drops its target.
  if (data.dragging) {
    ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(), [&data](IEndDragHandler& handler) { handler.OnEndDrag(data); });
  }
  data.dragging = false;
  data.pointerDrag = nullptr;
}

void PointerInputModule::ProcessDrag(EventSystem& eventSystem, PointerEventData& data) {
  if (!data.IsPointerMoving() || data.pointerDrag.Get() == nullptr) return;
  if (!data.dragging && ShouldStartDrag(data, eventSystem.pixelDragThreshold)) {
    ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.Get(), [&data](IBeginDragHandler& handler) { handler.OnBeginDrag(data); });
    data.dragging = true;
  }
  if (!data.dragging) return;
  // Once dragging, the press no longer ends in a click; a pressed object
  // other than the dragged one is released at once.
  data.eligibleForClick = false;
  // With a button inside a scrolling list, the button gets its pointer-up now and is forgotten, so
  // Release sends it no second one. When both are the same object it stays pressed until the
  // release.
  if (data.pointerPress.Get() != data.pointerDrag.Get()) {
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), [&data](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(), [&data](IDragHandler& handler) { handler.OnDrag(data); });
}

}  // namespace engine
