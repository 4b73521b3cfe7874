#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {

class Toggle;

// Makes its toggles exclusive: at most one of them is on.
class ToggleGroup : public Component {
  ENGINE_COMPONENT(ToggleGroup)

 public:
  ToggleGroup() = default;
  // A copy starts without members; toggles join it when they are enabled.
  ToggleGroup(const ToggleGroup& other);

  // Whether the toggle that is on may be switched off, leaving none on.
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  // The members that are on.
  std::vector<Toggle*> ActiveToggles() const;
  // Switches every member off, switch-off allowed or not.
  void SetAllTogglesOff(bool notify = true);

  // Called by the toggles.
  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);
  // `toggle` went on: the other members go off.
  void NotifyToggleOn(Toggle& toggle, bool notify);
  // Another member than `toggle` is on.
  bool AnyOtherToggleOn(const Toggle& toggle) const;

 private:
  std::vector<Toggle*> Members() const;

  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
