#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace quorvex {

// Run-time listeners that call an operation of a component for as long as it
// lives: the control may outlive the component, and then the call is skipped.
template <class Owner>
void AddClickListener(const engine::Ref<engine::Button>& button, Owner& owner, void (Owner::*handler)()) {
  engine::Button* control = button.Get();
  if (control == nullptr) return;
  control->onClick.AddListener([self = engine::Ref<Owner>(owner), handler] {
    if (Owner* alive = self.Get()) (alive->*handler)();
  });
}

template <class Owner>
void AddValueChangedListener(const engine::Ref<engine::Toggle>& toggle, Owner& owner, void (Owner::*handler)(bool)) {
  engine::Toggle* control = toggle.Get();
  if (control == nullptr) return;
  control->onValueChanged.AddListener([self = engine::Ref<Owner>(owner), handler](bool isOn) {
    if (Owner* alive = self.Get()) (alive->*handler)(isOn);
  });
}

}  // namespace quorvex
