/*
 * Keeps an on/off state, shows it by enabling a graphic, and settles it with an optional group.
 * Clicks and setters meet in Set, which asks the group before going off and tells it after going
 * on. The toggle is registered with its group while enabled, and OnDisable takes it out again.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

ToggleGroup* Toggle::group() const { return group_.Get(); }

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  ToggleGroup* activeGroup = ActiveGroup();
  if (!on && activeGroup != nullptr && !activeGroup->allowSwitchOff && !activeGroup->AnyOtherToggleOn(*this)) {
    return;  // the last one on stays on
  }
  // The state is stored before the group is told: the others then find this toggle on and agree to
  // go off. Their events therefore come before this one's.
  isOn_ = on;
  UpdateGraphic();
  if (on && activeGroup != nullptr) activeGroup->NotifyToggleOn(*this, notify);
  if (notify) onValueChanged.Invoke(isOn_);
}

ToggleGroup* Toggle::ActiveGroup() const {
  ToggleGroup* current = group_.Get();
  if (current == nullptr || !current->isActiveAndEnabled() || !isActiveAndEnabled()) return nullptr;
  return current;
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
  if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(*this);
  group_ = Ref<ToggleGroup>(newGroup);
  // An inactive toggle only remembers the group; OnEnable registers it later.
  if (newGroup == nullptr || !isActiveAndEnabled()) return;
  newGroup->RegisterToggle(*this);
  if (isOn_ && ActiveGroup() != nullptr) newGroup->NotifyToggleOn(*this, true);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (AcceptsPointer(eventData)) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  if (ToggleGroup* current = group_.Get()) {
    current->RegisterToggle(*this);
    if (isOn_ && ActiveGroup() != nullptr) current->NotifyToggleOn(*this, true);
  }
  UpdateGraphic();
}

void Toggle::Start() { UpdateGraphic(); }

void Toggle::OnDisable() {
  if (ToggleGroup* current = group_.Get()) current->UnregisterToggle(*this);
}

void Toggle::UpdateGraphic() {
  if (Graphic* check = graphic.Get()) check->SetEnabled(isOn_);
}

}  // namespace engine
