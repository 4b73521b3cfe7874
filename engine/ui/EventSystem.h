#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerInputModule.h"
#include "engine/ui/RaycastResult.h"

#include <vector>

namespace engine {

class GameObject;

// Finds the interface elements under screen points and sends the pointer
// notices of each frame to them; keeps the selected object (the focused input
// field, for one). Only the current event system processes input.
class EventSystem : public Component {
  ENGINE_COMPONENT(EventSystem)

 public:
  static constexpr int kDefaultPixelDragThreshold = 10;
  // Pointer notices reach the controls before the frame's other updates read them.
  static constexpr int kExecutionOrder = -1000;

  EventSystem() = default;
  // A copy keeps the settings, not the pointers in progress or the selection.
  EventSystem(const EventSystem& other);

  // The first enabled event system, or nullptr.
  static EventSystem* current();

  // Screen pixels a pointer moves from its press before a drag begins.
  int pixelDragThreshold = kDefaultPixelDragThreshold;

  // Clears `results`, then lists every element under eventData.position,
  // topmost first: graphics with raycastTarget set, enabled on active
  // objects, whose rectangle holds the point and whose canvas groups let
  // raycasts through. Overlay canvases lie above world-space ones; within
  // them a higher sorting order is on top, then later in the hierarchy.
  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
  // The topmost element under the point (invalid when none).
  RaycastResult RaycastTopmost(Vector2 screenPoint) const;

  GameObject* currentSelectedGameObject() const { return selected_.Get(); }
  // Deselects the old object and selects the new one (nullptr: none).
  // Selecting during a selection change is ignored.
  void SetSelectedGameObject(GameObject* selected);

  int ExecutionOrder() const override { return kExecutionOrder; }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  PointerInputModule pointers_;
  Ref<GameObject> selected_;
  bool changingSelection_ = false;
};

}  // namespace engine
