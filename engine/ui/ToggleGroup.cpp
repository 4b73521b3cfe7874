/*
 * Keeps the list of toggles that exclude each other and switches members off through Toggle::Set.
 * Toggles register themselves and report going on; the group answers by switching the rest off.
 * Entries whose toggle is gone are skipped when reading and dropped at the next registration.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

ToggleGroup::ToggleGroup(const ToggleGroup& other) : Component(other), allowSwitchOff(other.allowSwitchOff) {}

std::vector<Toggle*> ToggleGroup::Members() const {
  std::vector<Toggle*> members;
  for (const Ref<Toggle>& toggle : toggles_) {
    if (Toggle* member = toggle.Get()) members.push_back(member);
  }
  return members;
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on = Members();
  std::erase_if(on, [](const Toggle* toggle) { return !toggle->isOn(); });
  return on;
}

bool ToggleGroup::AnyOtherToggleOn(const Toggle& toggle) const {
  const auto on = ActiveToggles();
  return std::any_of(on.begin(), on.end(), [&toggle](const Toggle* other) { return other != &toggle; });
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  const bool allowed = allowSwitchOff;
  // Without this the last member on would refuse to go off in Toggle::Set.
  allowSwitchOff = true;
  // Members returns a separate list, so a listener that registers or unregisters a toggle does not
  // disturb this loop.
  for (Toggle* toggle : Members()) toggle->Set(false, notify);
  allowSwitchOff = allowed;
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  std::erase_if(toggles_, [](const Ref<Toggle>& member) { return member.Get() == nullptr; });
  // SetGroup and OnEnable may both register the same toggle, so a duplicate is left out.
  if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(toggle)) == toggles_.end()) toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) { std::erase(toggles_, Ref<Toggle>(toggle)); }

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
  // `toggle` is on already, so the others may go off whatever allowSwitchOff says.
  for (Toggle* other : Members()) {
    if (other != &toggle) other->Set(false, notify);
  }
}

}  // namespace engine
