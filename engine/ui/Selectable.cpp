/*
 * Decides whether a control reacts to the pointer, and turns an accepted press into selection by
 * the event system.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace engine {

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::Select() {
  // With no current event system the call does nothing.
  if (EventSystem* eventSystem = EventSystem::current()) eventSystem->SetSelectedGameObject(&gameObject());
}

bool Selectable::AcceptsPointer(const PointerEventData& eventData) const {
  return eventData.button == PointerEventData::InputButton::Left && IsInteractable();
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (AcceptsPointer(eventData)) Select();
}

}  // namespace engine
