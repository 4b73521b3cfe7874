#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

// Base of the controls a pointer works (buttons, toggles, sliders, input
// fields): the interactable switch, and selection by the event system when
// pressed.
class Selectable : public Component, public IPointerDownHandler, public ISelectHandler, public IDeselectHandler {
 public:
  // A control that is not interactable ignores the pointer.
  bool interactable = true;

  // interactable, enabled on an active object, and no canvas group above forbids interaction.
  bool IsInteractable() const;
  // Makes this the event system's selected object.
  void Select();

  // Pressing an interactable control with the left button (or a finger) selects it.
  void OnPointerDown(PointerEventData& eventData) override;
  void OnSelect() override {}
  void OnDeselect() override {}

 protected:
  // An interactable control pressed with the left button or a finger.
  bool AcceptsPointer(const PointerEventData& eventData) const;
};

}  // namespace engine
