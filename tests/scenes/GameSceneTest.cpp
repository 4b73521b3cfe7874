/*
 * Drives the built quiz scene of the fixture topic with simulated taps, button presses and pointer
 * moves, and checks what a player would notice: texts, hidden and shown objects, colours, sounds
 * and logged errors. The pick tests start a level, turn a section code into a screen point with
 * ScreenOf and pass that point to PickAt, so one check covers the way from the touch to the name
 * in the to-find panel. The section list tests need no running game; they open the list, press its
 * rows and read the counts after going back. Slides, fades and layout advance only while the
 * runtime is stepped, which is why waits stand between an action and its check.
 */
#include "GameSceneFixture.h"
#include "tests/quiz/GameControllerTestAccess.h"

#include "engine/input/Input.h"
#include "engine/services/Screen.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "players/PlayerManager.h"
#include "quiz/AllNoneController.h"
#include "quiz/InfoSectionManager.h"
#include "quiz/Score_PanelViewPresenter.h"
#include "scenes/GameSceneBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorvex {
namespace {

using Access = GameControllerTestAccess;
using engine::GameObject;
using engine::Vector2;
using testsupport::FixtureTopic;
using testsupport::GameScene;
using testsupport::GameSceneWithMouse;

// What a tap picks in study mode: the name that slides into the to-find
// panel, or "<no pick>" when the tap picked nothing.
std::string PickAt(GameScene& scene, engine::TestRuntime& runtime, Vector2 point) {
  const long before = scene.CountSound("found.wav");
  scene.TapAt(point);
  // Outlasts the name's slide of twice 0.2 s. Input is off during that slide, so without the wait
  // a following PickAt would have its tap ignored.
  runtime.StepSeconds(0.45f);
  // The sound decides, not the panel, because after a tap that picks nothing the panel still shows
  // the previous name. The count grows over the whole test, so it is compared with the one taken
  // before the tap: a second pick goes from 1 to 2.
  return scene.CountSound("found.wav") == before + 1 ? scene.ToFind() : "<no pick>";
}

std::string Label(const char* name) { return GameScene::TextOf(name); }

// Returns the rows in list order, so comparisons check the order as well as the contents. The
// ALLNONE row is included although it is no section; six sections give seven codes.
std::vector<std::string> RowCodes(const GameController& gc) {
  std::vector<std::string> codes;
  const GameObject& list = *gc.sectionsListPanel;
  for (std::size_t i = 0; i < list.childCount(); ++i) codes.push_back(list.GetChild(i).name);
  return codes;
}

TEST_F(GameScene, IsBuiltFromTheTopicsContent) {
  EXPECT_EQ(registered, std::vector<std::string>{"Teeth"});
  ASSERT_NE(gc, nullptr);
  EXPECT_EQ(gc->gameID, TEETH);
  EXPECT_EQ(Access::Sections(*gc).size(), 6u);
  EXPECT_TRUE(Access::BackEnabled(*gc));
  EXPECT_FALSE(gc->image2->activeSelf()) << "the front view shows";
  EXPECT_EQ(runtime.logs().Count(engine::LogLevel::Error), 0u) << "every section has a label";

  // Looked up through its parent because GameObject::Find does not return inactive objects, and
  // this label starts hidden.
  GameObject* label = gc->image1->FindChild("Label S_CROWN");
  ASSERT_NE(label, nullptr);
  EXPECT_FALSE(label->activeSelf());
  EXPECT_EQ(engine::Text::FindInChildren(*label)->text, "Crown");
  EXPECT_EQ(GameObject::Find("S_CROWN")->GetComponent<engine::SpriteRenderer>()->color, engine::Color::Clear());
  EXPECT_EQ(GameObject::Find("Section Mark S_CROWN")->GetComponent<engine::SpriteRenderer>()->color, engine::Color::White());

  EXPECT_EQ(RowCodes(*gc), (std::vector<std::string>{"ALLNONE", "S_BOTH", "S_CROWN", "S_NAPE", "S_ROOT", "S_GUM", "S_NERVE"}));
  // The two counts add up to more than the six sections because S_BOTH and S_ROOT belong to both
  // levels. S_CROWN and S_NAPE are basic only, S_GUM and S_NERVE advanced only.
  EXPECT_EQ(Label("Basic Nr"), "4");
  EXPECT_EQ(Label("Advanced Nr"), "4");
  // With nothing switched off the text is empty, not "0".
  EXPECT_EQ(Label("Removed Sections Nr"), "");
  EXPECT_EQ(gc->score_PanelViewPresenter->totalSections, 4);
  EXPECT_TRUE(gc->allNone->checkImage->activeSelf());
  EXPECT_TRUE(gc->disablePinch) << "input is off until a game starts";
}

TEST_F(GameScene, TapsFindTheSectionsOfTheBasicLevelThroughTheTexturesAndColliders) {
  // The first argument chooses study mode over play, the second the basic level over the advanced
  // one.
  Start(true, true);
  EXPECT_EQ(PickAt(*this, runtime, ScreenOf("S_CROWN")), "Crown");
  EXPECT_EQ(PickAt(*this, runtime, ScreenOf("S_BOTH")), "Both sides");
  EXPECT_EQ(PickAt(*this, runtime, ScreenOf("S_GUM")), "<no pick>")
      << "an advanced section is not in the basic level's colour keys";
  const Vector2 beside = ScreenOf("S_CROWN") - Vector2{130.0f, 0.0f};  // left of the picture
  EXPECT_EQ(PickAt(*this, runtime, beside), "<no pick>") << "no collider there";

  Press("BtnTurnImage");
  // From here on ScreenOf gets true, to measure on the back view that now shows. S_BOTH can be
  // picked from either side.
  EXPECT_EQ(PickAt(*this, runtime, ScreenOf("S_NAPE", true)), "Nape");
  EXPECT_EQ(PickAt(*this, runtime, ScreenOf("S_BOTH", true)), "Both sides");
  EXPECT_EQ(PickAt(*this, runtime, ScreenOf("S_NERVE", true)), "<no pick>");
}

TEST_F(GameScene, TheAdvancedLevelIsPreselectedAndHasItsOwnColourKeys) {
  Start(true, false);
  EXPECT_EQ(PickAt(*this, runtime, ScreenOf("S_GUM")), "Gum");
  EXPECT_EQ(PickAt(*this, runtime, ScreenOf("S_ROOT")), "Root");
  EXPECT_EQ(PickAt(*this, runtime, ScreenOf("S_CROWN")), "<no pick>");
  Press("BtnTurnImage");
  EXPECT_EQ(PickAt(*this, runtime, ScreenOf("S_NERVE", true)), "Nerve");
}

TEST_F(GameScene, AfterAPinchTapsStillFindTheSectionsWhereTheyAreNowDrawn) {
  Start(true, false);
  const Vector2 rootBefore = ScreenOf("S_ROOT");
  const Vector2 gumBefore = ScreenOf("S_GUM");
  const Vector2 center = ScreenOf("S_ROOT") - Vector2{0.0f, 80.0f};
  // The fingers start 100 pixels apart and end 200 apart around the same centre, which gives the
  // scale of 200 / 100 = 2 checked below.
  script.FingerDown(0, center - Vector2{50.0f, 0.0f}).FingerDown(1, center + Vector2{50.0f, 0.0f});
  // The fingers need a frame at their starting distance before they move, as the zoom is measured
  // against it. Sideways scrolling is off while both are down and returns once they are lifted.
  runtime.Step();
  EXPECT_FALSE(GameObject::FindWithTag("ScrollView")->GetComponent<engine::ScrollRect>()->horizontal);
  script.FingerMove(0, center - Vector2{100.0f, 0.0f}).FingerMove(1, center + Vector2{100.0f, 0.0f});
  runtime.Step();
  script.FingerUp(0).FingerUp(1);
  runtime.Step(3);
  GameObject* panel = GameObject::Find("ScrollPanel");
  EXPECT_EQ(panel->transform().localScale().x, 2.0f);
  EXPECT_TRUE(GameObject::FindWithTag("ScrollView")->GetComponent<engine::ScrollRect>()->horizontal);
  EXPECT_EQ(CountSound("found.wav"), 0) << "a pinch selects nothing";

  // Compares the distance between two sections, not their positions, since zooming moves the
  // points themselves as well.
  EXPECT_NEAR(ScreenOf("S_GUM").x - ScreenOf("S_ROOT").x, 2.0f * (gumBefore.x - rootBefore.x), 0.01f)
      << "drawn twice as far apart";
  EXPECT_EQ(PickAt(*this, runtime, ScreenOf("S_ROOT")), "Root");
  EXPECT_EQ(PickAt(*this, runtime, ScreenOf("S_GUM")), "Gum");
}

TEST_F(GameScene, SwitchingSectionsOffInTheListIsStoredWhenThePanelCloses) {
  // Searches anew on each call. CountOff itself stays active, and only its caption's enabled flag
  // changes.
  const auto offCaption = [] { return GameObject::Find("CountOff")->FindChild("Caption")->GetComponent<engine::Text>(); };
  EXPECT_FALSE(offCaption()->enabled()) << "no caption without a count of sections switched off";
  Press("BtnSections");
  GameObject* config = GameObject::Find("ConfigPanel");
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(GameObject::Find("StartPanel"), nullptr) << "hidden while the list is open";
  runtime.Step();  // layout of the list

  // The full path is needed because the section in the picture is also called S_CROWN, and a
  // search by name alone could return that object instead of the row.
  Press(*config->FindChild("Card/SectionsScroll/Viewport/SectionsListPanel/S_CROWN"));
  EXPECT_FALSE(config->FindChild("Card/SectionsScroll/Viewport/SectionsListPanel/S_CROWN")->GetComponent<engine::Toggle>()->isOn());
  // The dash marks a mixed list, with some rows on and some off; the check mark means that all are
  // on.
  EXPECT_TRUE(gc->allNone->dashImage->activeSelf());

  Press("BtnBack");
  EXPECT_FALSE(config->activeSelf());
  ASSERT_NE(GameObject::Find("StartPanel"), nullptr);
  // S_CROWN is in the basic level only, so that count drops from 4 to 3 while the advanced one
  // keeps its 4.
  EXPECT_EQ(Label("Basic Nr"), "3");
  EXPECT_EQ(Label("Advanced Nr"), "4");
  EXPECT_EQ(Label("Removed Sections Nr"), "-1");
  // The caption follows its count only in the next frame.
  runtime.Step();
  EXPECT_TRUE(offCaption()->enabled()) << "the caption shows with its count";
  EXPECT_TRUE(GameObject::FindObjectOfType<PlayerManager>()->GetRemovedSections(TEETH).Get("S_CROWN"));

  // The next scene of the topic starts with the row switched off.
  Reload();
  EXPECT_FALSE(gc->sectionsListPanel->FindChild("S_CROWN")->GetComponent<engine::Toggle>()->isOn());
  EXPECT_EQ(Label("Removed Sections Nr"), "-1");
}

TEST_F(GameScene, AllNoneSwitchesEveryRowOffThenOn) {
  Press("BtnSections");
  runtime.Step();
  GameObject* allNone = GameObject::Find("ALLNONE");
  Press(*allNone);
  for (const std::string& code : RowCodes(*gc)) {
    // The ALLNONE row sits in the same list as the rows it switches, so it is left out of the
    // check.
    if (code == "ALLNONE") continue;
    EXPECT_FALSE(gc->sectionsListPanel->FindChild(code)->GetComponent<engine::Toggle>()->isOn()) << code;
  }
  Press(*allNone);
  EXPECT_TRUE(gc->allNone->checkImage->activeSelf());
  Press("BtnBack");
  EXPECT_EQ(Label("Removed Sections Nr"), "");
}

TEST_F(GameScene, TheInfoBoxFliesFromThePointToTheCentreAndVanishes) {
  InfoSectionManager* info = GameObject::FindObjectOfType<InfoSectionManager>();
  ASSERT_NE(info, nullptr);
  runtime.Step();
  // The size belongs to a landscape screen. After the sides are swapped below, both measures are
  // halved to 14 by 2.4.
  EXPECT_EQ(static_cast<engine::RectTransform&>(info->transform()).sizeDelta(), (Vector2{28.0f, 4.8f}));

  const Vector2 point = ScreenOf("S_CROWN");
  Access::Find(*gc, "S_CROWN")->ShowInfo(point);
  EXPECT_EQ(engine::Text::FindInChildren(info->gameObject())->text, "Crown");
  const engine::Vector3 start = info->transform().position();
  // The screen point has become a world position: S_CROWN lies left of the centre, so x is
  // negative, and the flight ends at zero.
  EXPECT_NEAR(start.x, -2.4f, 1e-4f);
  runtime.StepSeconds(0.6f);
  EXPECT_EQ(info->transform().position().XY(), Vector2{});
  runtime.StepSeconds(1.1f);
  // The box vanishes by shrinking to nothing and stays active, so it still adapts its size when
  // the screen turns.
  EXPECT_EQ(info->transform().localScale(), engine::Vector3::Zero());

  engine::Screen::Get().SetSize(kScreenHeight, kScreenWidth);
  runtime.Step();
  EXPECT_EQ(static_cast<engine::RectTransform&>(info->transform()).sizeDelta(), (Vector2{14.0f, 2.4f}));
}

TEST_F(GameScene, BadSectionDataKeepsTheSectionsBeforeTheFaultAndTheSceneUsable) {
  // The third element repeats the colour of S_CROWN and is the one refused. The error message
  // counts from zero and calls it element 2; the two sections before it stay.
  topic.WriteResource("Game/Teeth/Teeth-Data", R"([
    { "code": "S_CROWN", "level": "1", "divided": "N", "zone": "FRONT", "color": "E01010" },
    { "code": "S_ROOT", "level": "1+2", "divided": "N", "zone": "FRONT", "color": "10E010" },
    { "code": "S_GUM", "level": "2", "divided": "N", "zone": "FRONT", "color": "E01010" }
  ])");
  // Must come before Reload, so that the single error counted below can only stem from loading the
  // changed data.
  runtime.logs().Clear();
  Reload();
  const auto errors = runtime.logs().Messages(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Game/Teeth/Teeth-Data"), std::string::npos);
  EXPECT_NE(errors[0].find("element 2"), std::string::npos);
  EXPECT_EQ(RowCodes(*gc), (std::vector<std::string>{"ALLNONE", "S_CROWN", "S_ROOT"}));

  Start(true, true);
  EXPECT_EQ(PickAt(*this, runtime, ScreenOf("S_ROOT")), "Root");
}

TEST_F(GameSceneWithMouse, HoverHighlightsAndAClickSelectsThroughTheRealScene) {
  Start(true, true);
  script.MouseMove(ScreenOf("S_ROOT"));
  runtime.Step();
  ASSERT_NE(Access::Marked(*gc), nullptr);
  EXPECT_EQ(Access::Marked(*gc)->code, "S_ROOT");
  // The mark is set within one frame, but the colours fade over 0.4 s and are compared exactly, so
  // the fade has to end first.
  runtime.StepSeconds(0.5f);
  const engine::Color marked{1.0f, 0.5f, 0.1f, 0.8f};
  EXPECT_EQ(ImageColor("S_ROOT"), marked);
  EXPECT_EQ(ImageColor("Section Mark S_ROOT"), marked);

  // Tapping S_CROWN also takes the pointer off S_ROOT, whose highlight then fades back to clear.
  EXPECT_EQ(PickAt(*this, runtime, ScreenOf("S_CROWN")), "Crown");
  runtime.StepSeconds(0.5f);
  EXPECT_EQ(ImageColor("S_ROOT"), engine::Color::Clear());

  script.MouseMove(CenterOf(*GameObject::Find("ToFindPanel")));
  runtime.Step();
  EXPECT_EQ(Access::Marked(*gc), nullptr) << "the interface shields the picture";
}

}  // namespace
}  // namespace quorvex
