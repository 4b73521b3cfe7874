/*
 * Turns a pointer click into onClick, once AcceptsPointer lets the event through.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData) {
  if (AcceptsPointer(eventData)) onClick.Invoke();
}

}  // namespace engine
