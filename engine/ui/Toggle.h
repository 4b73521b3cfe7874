#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off control. A click flips it; onValueChanged reports the new state
// only when the state actually changes. In a group, switching one on switches
// the others off, and the last one on stays on unless the group allows
// switching off.
class Toggle : public Selectable, public IPointerClickHandler {
  ENGINE_COMPONENT(Toggle)

 public:
  // Shown while the toggle is on (the check mark).
  Ref<Graphic> graphic;
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  ToggleGroup* group() const;
  // Joins `group` (nullptr: none); a toggle that is on switches the group's others off.
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;

  void Set(bool on, bool notify);
  // The group, while both it and this toggle are active.
  ToggleGroup* ActiveGroup() const;
  void UpdateGraphic();

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

}  // namespace engine
