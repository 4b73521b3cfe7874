/*
 * Shifts a group of rectangles down on a press and back up on release. Pointer events and
 * OnDisable all go through SetPressed, which acts only on a real change of pressed_.
 */
#include "scenes/kit/PressDepth.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"

namespace quorvex {

void PressDepth::OnPointerDown(engine::PointerEventData& eventData) {
  const auto* control = GetComponent<engine::Selectable>();
  const bool accepted = control == nullptr || control->IsInteractable();
  if (accepted && eventData.button == engine::PointerEventData::InputButton::Left) SetPressed(true);
}

void PressDepth::OnPointerUp(engine::PointerEventData& /*eventData*/) { SetPressed(false); }

void PressDepth::OnDisable() { SetPressed(false); }

void PressDepth::SetPressed(bool pressed) {
  // The shift is relative, so without this test a pointer up followed by OnDisable would lift the
  // parts twice.
  if (pressed == pressed_) return;
  pressed_ = pressed;
  // The way back is worked out afresh, so depth and movingParts have to stay the same during a
  // press.
  const float shift = pressed ? -depth : depth;
  for (const engine::Ref<engine::RectTransform>& part : movingParts) {
    if (engine::RectTransform* rect = part.Get()) rect->SetAnchoredPosition(rect->anchoredPosition() + engine::Vector2{0.0f, shift});
  }
}

}  // namespace quorvex
