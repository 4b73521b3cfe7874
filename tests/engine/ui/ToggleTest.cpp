/*
 * Drives toggles by direct calls and by scripted clicks, alone and inside a group, and compares
 * the exact order of their change reports. Each toggle gets a listener that appends to one list
 * shared by the fixture, so reports from several toggles keep their order. Clicks are queued on
 * the script and take effect when it runs, so expectations follow the run. The group fixture
 * starts with its first member on and empties the list, leaving a test with just what its own
 * steps caused.
 */
#include "ControlTestSupport.h"

#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using testsupport::ControlTest;

class ToggleTest : public ControlTest {
 protected:
  // A toggle whose changes are written to `changes` as "name on" / "name off".
  Toggle& MakeToggle(const std::string& name, Vector2 centre = {500, 250}) {
    GameObject& object = MakeElement(name, centre, {40, 40});
    auto& toggle = object.AddComponent<Toggle>();
    // The name is captured by copy, so the caller's string may go away; `this` must stay alive as
    // long as the toggle can report.
    toggle.onValueChanged.AddListener([this, name](bool on) { changes.push_back(name + (on ? " on" : " off")); });
    return toggle;
  }

  std::vector<std::string> changes;
};

TEST_F(ToggleTest, ValueChangedFiresOnlyWhenTheStateChanges) {
  Toggle& toggle = MakeToggle("T");
  toggle.SetIsOn(false);
  toggle.SetIsOn(true);
  toggle.SetIsOn(true);
  // The silent change leaves the toggle off without a report, so the call after it finds nothing
  // to change and stays silent too.
  toggle.SetIsOnWithoutNotify(false);
  toggle.SetIsOn(false);
  EXPECT_EQ(changes, (std::vector<std::string>{"T on"}));
  EXPECT_FALSE(toggle.isOn());
}

TEST_F(ToggleTest, ClickFlipsAnInteractableToggleOnly) {
  Toggle& toggle = MakeToggle("T");
  script.Click({500, 250});
  RunScript();
  EXPECT_TRUE(toggle.isOn());

  toggle.interactable = false;
  script.Click({500, 250});
  RunScript();
  EXPECT_TRUE(toggle.isOn());

  toggle.interactable = true;
  script.Click({500, 250});
  RunScript();
  // Two entries for three clicks: the one made while not interactable neither flipped the state
  // nor reported.
  EXPECT_EQ(changes, (std::vector<std::string>{"T on", "T off"}));
}

TEST_F(ToggleTest, CheckMarkShowsTheState) {
  Toggle& toggle = MakeToggle("T");
  GameObject& check = MakeElement("Checkmark", {500, 250}, {30, 30}, &toggle.gameObject());
  toggle.graphic = check.GetComponent<Graphic>();
  toggle.SetIsOn(true);
  EXPECT_TRUE(check.GetComponent<Graphic>()->enabled());
  toggle.SetIsOn(false);
  EXPECT_FALSE(check.GetComponent<Graphic>()->enabled());
}

class ToggleGroupTest : public ToggleTest {
 protected:
  void SetUp() override {
    group = &GameObject::Create("Group").AddComponent<ToggleGroup>();
    for (const char* name : {"A", "B", "C"}) {
      // The list's size before the push gives the slot, so the centres fall at x = 100, 200 and
      // 300 and the 40-wide toggles never overlap.
      Toggle& toggle = MakeToggle(name, {100.0f + 100.0f * static_cast<float>(toggles.size()), 250});
      toggle.SetGroup(group);
      toggles.push_back(&toggle);
    }
    toggles[0]->SetIsOn(true);
    changes.clear();
  }

  bool IsOn(std::size_t index) const { return toggles[index]->isOn(); }

  ToggleGroup* group = nullptr;
  std::vector<Toggle*> toggles;
};

TEST_F(ToggleGroupTest, SwitchingOneOnSwitchesTheOtherOff) {
  toggles[1]->SetIsOn(true);
  // The member losing the choice reports before the one gaining it.
  EXPECT_EQ(changes, (std::vector<std::string>{"A off", "B on"}));
  EXPECT_FALSE(IsOn(0));
  EXPECT_TRUE(IsOn(1));
  EXPECT_FALSE(IsOn(2));
  EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[1]}));
}

TEST_F(ToggleGroupTest, LastToggleOnStaysOnUnlessSwitchOffIsAllowed) {
  toggles[0]->SetIsOn(false);
  script.Click({100, 250});  // a click on the one that is on
  RunScript();
  EXPECT_TRUE(IsOn(0));
  EXPECT_TRUE(changes.empty()) << "nothing changed, so nothing is reported";

  group->allowSwitchOff = true;
  script.Click({100, 250});
  RunScript();
  EXPECT_FALSE(group->AnyTogglesOn());
  EXPECT_EQ(changes, (std::vector<std::string>{"A off"}));
}

TEST_F(ToggleGroupTest, ClickingAnotherMemberMovesTheChoice) {
  script.Click({300, 250});
  RunScript();
  EXPECT_EQ(changes, (std::vector<std::string>{"A off", "C on"}));
}

TEST_F(ToggleGroupTest, MemberJoiningWhileOnTakesTheChoice) {
  Toggle& late = MakeToggle("D", {400, 250});
  late.SetIsOn(true);
  // Drops the "D on" report from before joining, so what remains comes from SetGroup alone.
  changes.clear();
  late.SetGroup(group);
  EXPECT_EQ(changes, (std::vector<std::string>{"A off"}));
  EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{&late}));
}

TEST_F(ToggleGroupTest, SetAllTogglesOffIgnoresTheSwitchOffRule) {
  group->SetAllTogglesOff();
  EXPECT_FALSE(group->AnyTogglesOn());
  EXPECT_EQ(changes, (std::vector<std::string>{"A off"}));
}

TEST_F(ToggleGroupTest, InactiveMemberLeavesTheGroup) {
  toggles[1]->gameObject().SetActive(false);
  toggles[1]->SetIsOn(true);  // outside the group while inactive
  EXPECT_TRUE(IsOn(0));
  // Choosing C clears A, but B is inactive and keeps its state.
  toggles[2]->SetIsOn(true);
  EXPECT_TRUE(IsOn(1)) << "an inactive member is not switched off";
  EXPECT_FALSE(IsOn(0));
}

}  // namespace
}  // namespace engine
