#pragma once

#include "engine/ui/PointerEventData.h"

#include <array>
#include <map>

namespace engine {

class EventSystem;
class GameObject;
class Input;

// Turns the frame's touches or mouse into pointer notices for the event
// system: press, release and click to the topmost element that takes them,
// and begin drag, drag and end drag to the element that takes the drag under
// the press. Touches, when there are any, take the place of the mouse; the
// mouse buttons are the pointers -1 (left), -2 (right) and -3 (middle).
// Pointers are cast against the interface only when pressed or released,
// which is all the notices need, so an idle pointer costs no ray cast.
class PointerInputModule {
 public:
  void Process(EventSystem& eventSystem, const Input& input);
  // Forgets every pointer, ending drags in progress.
  void Reset();

 private:
  bool ProcessTouches(EventSystem& eventSystem, const Input& input);
  void ProcessMouse(EventSystem& eventSystem, const Input& input);
  void ProcessPress(EventSystem& eventSystem, PointerEventData& data, bool pressed, bool released);
  void ProcessDrag(EventSystem& eventSystem, PointerEventData& data);
  static void Release(PointerEventData& data, GameObject* current);
  static void EndDrag(PointerEventData& data);

  std::map<int, PointerEventData> touches_;
  std::array<PointerEventData, 3> mouse_{PointerEventData(kPointerIdMouseLeft), PointerEventData(kPointerIdMouseRight),
                                         PointerEventData(kPointerIdMouseMiddle)};
};

}  // namespace engine
