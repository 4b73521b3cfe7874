/*
 * Checks which clicks a button passes on to its listeners. Scripted clicks travel through the
 * fixture's event system to a button at the screen centre, where listeners count them or note
 * their names. One test separates persistent listeners from ordinary ones, and a table of cases
 * covers button states and mouse buttons.
 */
#include "ControlTestSupport.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

using testsupport::ControlTest;

class ButtonTest : public ControlTest {
 protected:
  static constexpr Vector2 kCentre{500, 250};

  Button& MakeButton() { return MakeElement("Button", kCentre, {160, 60}).AddComponent<Button>(); }

  std::vector<std::string> calls;
};

TEST_F(ButtonTest, RemovingAllListenersKeepsTheScenesBindings) {
  Button& button = MakeButton();
  button.onClick.AddPersistentListener([this] { calls.push_back("scene"); });
  button.onClick.AddListener([this] { calls.push_back("old action"); });
  button.onClick.AddListener([this] { calls.push_back("old close"); });

  // This drops the two ordinary listeners but keeps the persistent one, so the new pair is called
  // after it, in the order of adding.
  button.onClick.RemoveAllListeners();
  button.onClick.AddListener([this] { calls.push_back("action"); });
  button.onClick.AddListener([this] { calls.push_back("close"); });
  script.Click(kCentre);
  RunScript();

  EXPECT_EQ(calls, (std::vector<std::string>{"scene", "action", "close"}));
}

// The set-up runs on a new button before the click, and the expected count is for exactly one
// click.
struct ClickCase {
  std::string name;
  std::function<void(Button&)> setUp;
  int mouseButton;
  int expectedClicks;
};

// The fixture already derives from the GoogleTest base class, so only the parameter interface is
// added; TestWithParam would bring in that base a second time.
class ButtonClickTest : public ButtonTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ButtonClickTest, ClickReachesTheListenersOnlyWhenTheButtonTakesIt) {
  Button& button = MakeButton();
  int clicks = 0;
  button.onClick.AddListener([&clicks] { ++clicks; });
  GetParam().setUp(button);
  // This only queues the click; RunScript steps the frames that deliver it.
  script.Click(kCentre, GetParam().mouseButton);
  RunScript();
  EXPECT_EQ(clicks, GetParam().expectedClicks);
}

// The last lambda turns case names into test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonClickTest,
    ::testing::Values(ClickCase{"Interactable", [](Button&) {}, kMouseButtonLeft, 1},
                      ClickCase{"NotInteractable", [](Button& b) { b.interactable = false; }, kMouseButtonLeft, 0},
                      ClickCase{"GroupNotInteractable",
                                [](Button& b) { b.gameObject().AddComponent<CanvasGroup>().interactable = false; },
                                kMouseButtonLeft, 0},
                      ClickCase{"Disabled", [](Button& b) { b.SetEnabled(false); }, kMouseButtonLeft, 0},
                      ClickCase{"RightButton", [](Button&) {}, kMouseButtonRight, 0}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace engine
