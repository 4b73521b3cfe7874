#include "FixtureTopic.h"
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

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 640;

// The real game scene of the fixture topic, loaded as the game loads it.
class GameScene : public testing::Test {
 protected:
  explicit GameScene(bool touch = true) {
    engine::Screen::Get().SetSize(kScreenWidth, kScreenHeight);
    engine::Input::Get().SetTouchSupported(touch);
    engine::Input::Get().SetMousePresent(true);
    registered = GameSceneBuilder::RegisterTopics(runtime.runtime().scenes());
    runtime.runtime().scenes().LoadScene(FixtureTopic::kSceneName);
    runtime.Step();
    gc = GameObject::FindObjectOfType<GameController>();
  }

  // The screen point over the middle of a block of the fixture's colour keys.
  static Vector2 ScreenOf(const std::string& code, bool back = false) {
    const Vector2 local = FixtureTopic::BlockCenter(FixtureTopic::Block(code, back));
    GameObject* root = GameObject::Find("ScrollPanel")->FindChild("Image1");
    const engine::Vector3 world = root->transform().TransformPoint({local.x, local.y, 0.0f});
    return engine::Camera::main()->WorldToScreenPoint(world).XY();
  }
  // The middle of an interface element on the screen.
  static Vector2 CenterOf(const GameObject& object) {
    const auto corners = static_cast<const engine::RectTransform&>(object.transform()).GetWorldCorners();
    return ((corners[0] + corners[2]) * 0.5f).XY();
  }
  void Press(const GameObject& object) {
    if (engine::Input::Get().touchSupported()) {
      script.Tap(CenterOf(object));
    } else {
      script.Click(CenterOf(object));
    }
    runtime.Step(3);
  }
  void Press(const std::string& name) { Press(*GameObject::Find(name)); }
  // Starts play (false) or study (true) with the start panel's controls and waits for input.
  void Start(bool study, bool basic) {
    if (basic) Press("BtnBasic");
    Press(study ? "BtnStudy" : "BtnPlay");
    runtime.StepSeconds(GameController::kStartInputDelaySeconds);
  }
  // A tap at a screen point; the code of the section it handed to the selection.
  std::string TapAt(Vector2 point) {
    const int before = Access::SelectionCount(*gc);
    script.Tap(point);
    runtime.Step(3);
    return Access::SelectionCount(*gc) == before + 1 ? Access::LastSelection(*gc).markedCode : "<no selection>";
  }
  static std::string Label(const char* name) { return engine::Text::FindInChildren(*GameObject::Find(name))->text; }
  std::vector<std::string> RowCodes() const {
    std::vector<std::string> codes;
    const GameObject& list = *gc->sectionsListPanel;
    for (std::size_t i = 0; i < list.childCount(); ++i) codes.push_back(list.GetChild(i).name);
    return codes;
  }

  FixtureTopic topic;
  engine::TestRuntime runtime{{topic.contentDir()}};
  engine::InputScript script{runtime.runtime()};
  std::vector<std::string> registered;
  GameController* gc = nullptr;
};

TEST_F(GameScene, IsBuiltFromTheTopicsContent) {
  EXPECT_EQ(registered, std::vector<std::string>{"Teeth"});
  ASSERT_NE(gc, nullptr);
  EXPECT_EQ(gc->gameID, TEETH);
  EXPECT_EQ(Access::Sections(*gc).size(), 6u);
  EXPECT_TRUE(Access::BackEnabled(*gc));
  EXPECT_FALSE(gc->image2->activeSelf()) << "the front view shows";
  EXPECT_EQ(runtime.logs().Count(engine::LogLevel::Error), 0u) << "every section has a label";

  GameObject* label = gc->image1->FindChild("Label S_CROWN");
  ASSERT_NE(label, nullptr);
  EXPECT_FALSE(label->activeSelf());
  EXPECT_EQ(engine::Text::FindInChildren(*label)->text, "Crown");
  EXPECT_EQ(GameObject::Find("S_CROWN")->GetComponent<engine::SpriteRenderer>()->color, engine::Color::Clear());
  EXPECT_EQ(GameObject::Find("Section Mark S_CROWN")->GetComponent<engine::SpriteRenderer>()->color, engine::Color::White());

  EXPECT_EQ(RowCodes(), (std::vector<std::string>{"ALLNONE", "S_BOTH", "S_CROWN", "S_NAPE", "S_ROOT", "S_GUM", "S_NERVE"}));
  EXPECT_EQ(Label("Basic Nr"), "4");
  EXPECT_EQ(Label("Advanced Nr"), "4");
  EXPECT_EQ(Label("Removed Sections Nr"), "");
  EXPECT_EQ(gc->score_PanelViewPresenter->totalSections, 4);
  EXPECT_TRUE(gc->allNone->checkImage->activeSelf());
  EXPECT_TRUE(gc->disablePinch) << "input is off until a game starts";
}

TEST_F(GameScene, TapsFindTheSectionsOfTheBasicLevelThroughTheTexturesAndColliders) {
  Start(true, true);
  EXPECT_EQ(Access::CurrentLevel(*gc), 1);
  EXPECT_EQ(TapAt(ScreenOf("S_CROWN")), "S_CROWN");
  EXPECT_EQ(TapAt(ScreenOf("S_BOTH")), "S_BOTH");
  EXPECT_EQ(TapAt(ScreenOf("S_GUM")), "") << "an advanced section is not in the basic level's colour keys";
  const Vector2 beside = ScreenOf("S_CROWN") - Vector2{kScreenWidth * 0.5f, 0.0f};
  EXPECT_EQ(TapAt(beside), "") << "no collider there";

  Access::SetActiveImage1(*gc, false);  // the back view
  EXPECT_EQ(TapAt(ScreenOf("S_NAPE", true)), "S_NAPE");
  EXPECT_EQ(TapAt(ScreenOf("S_BOTH", true)), "S_BOTH");
  EXPECT_EQ(TapAt(ScreenOf("S_NERVE", true)), "");
}

TEST_F(GameScene, TheAdvancedLevelIsPreselectedAndHasItsOwnColourKeys) {
  Start(false, false);
  EXPECT_EQ(Access::CurrentLevel(*gc), 2);
  EXPECT_EQ(TapAt(ScreenOf("S_GUM")), "S_GUM");
  EXPECT_EQ(TapAt(ScreenOf("S_ROOT")), "S_ROOT");
  EXPECT_EQ(TapAt(ScreenOf("S_CROWN")), "");
  Access::SetActiveImage1(*gc, false);
  EXPECT_EQ(TapAt(ScreenOf("S_NERVE", true)), "S_NERVE");
}

TEST_F(GameScene, AfterAPinchTapsStillFindTheSectionsWhereTheyAreNowDrawn) {
  Start(true, false);
  const Vector2 center{kScreenWidth * 0.5f, kScreenHeight * 0.5f};
  script.FingerDown(0, center - Vector2{50.0f, 0.0f}).FingerDown(1, center + Vector2{50.0f, 0.0f});
  runtime.Step();
  EXPECT_FALSE(GameObject::FindWithTag("ScrollView")->GetComponent<engine::ScrollRect>()->horizontal);
  script.FingerMove(0, center - Vector2{100.0f, 0.0f}).FingerMove(1, center + Vector2{100.0f, 0.0f});
  runtime.Step();
  script.FingerUp(0).FingerUp(1);
  runtime.Step(3);
  GameObject* panel = GameObject::Find("ScrollPanel");
  EXPECT_EQ(panel->transform().localScale().x, 2.0f);
  EXPECT_TRUE(GameObject::FindWithTag("ScrollView")->GetComponent<engine::ScrollRect>()->horizontal);
  EXPECT_EQ(Access::SelectionCount(*gc), 0) << "a pinch selects nothing";

  const Vector2 root = ScreenOf("S_ROOT");
  EXPECT_NEAR(root.y, center.y + 2.0f * 1.6f * 64.0f, 0.01f) << "drawn twice as far from the centre";
  EXPECT_EQ(TapAt(root), "S_ROOT");
  EXPECT_EQ(TapAt(ScreenOf("S_GUM")), "S_GUM");
}

TEST_F(GameScene, SwitchingSectionsOffInTheListIsStoredWhenThePanelCloses) {
  Press("BtnSections");
  GameObject* config = GameObject::Find("ConfigPanel");
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(GameObject::Find("StartPanel"), nullptr) << "hidden while the list is open";
  runtime.Step();  // layout of the list

  Press(*config->FindChild("SectionsScroll/Viewport/SectionsListPanel/S_CROWN"));
  EXPECT_FALSE(config->FindChild("SectionsScroll/Viewport/SectionsListPanel/S_CROWN")->GetComponent<engine::Toggle>()->isOn());
  EXPECT_TRUE(gc->allNone->dashImage->activeSelf());

  Press("BtnBack");
  EXPECT_FALSE(config->activeSelf());
  ASSERT_NE(GameObject::Find("StartPanel"), nullptr);
  EXPECT_EQ(Label("Basic Nr"), "3");
  EXPECT_EQ(Label("Advanced Nr"), "4");
  EXPECT_EQ(Label("Removed Sections Nr"), "-1");
  EXPECT_TRUE(GameObject::FindObjectOfType<PlayerManager>()->GetRemovedSections(TEETH).Get("S_CROWN"));

  // The next scene of the topic starts with the row switched off.
  runtime.runtime().scenes().LoadScene(FixtureTopic::kSceneName);
  runtime.Step();
  gc = GameObject::FindObjectOfType<GameController>();
  EXPECT_FALSE(gc->sectionsListPanel->FindChild("S_CROWN")->GetComponent<engine::Toggle>()->isOn());
  EXPECT_EQ(Label("Removed Sections Nr"), "-1");
}

TEST_F(GameScene, AllNoneSwitchesEveryRowOffThenOn) {
  Press("BtnSections");
  runtime.Step();
  GameObject* allNone = GameObject::Find("ALLNONE");
  Press(*allNone);
  for (const std::string& code : RowCodes()) {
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
  EXPECT_EQ(static_cast<engine::RectTransform&>(info->transform()).sizeDelta(), InfoSectionManager::kWideScreenSize);

  const Vector2 point = ScreenOf("S_CROWN");
  Access::Find(*gc, "S_CROWN")->ShowInfo(point);
  EXPECT_EQ(engine::Text::FindInChildren(info->gameObject())->text, "Crown");
  const engine::Vector3 start = info->transform().position();
  EXPECT_NEAR(start.x, -2.4f, 1e-4f);
  runtime.StepSeconds(0.6f);
  EXPECT_EQ(info->transform().position().XY(), Vector2{});
  runtime.StepSeconds(1.1f);
  EXPECT_EQ(info->transform().localScale(), engine::Vector3::Zero());

  engine::Screen::Get().SetSize(kScreenHeight, kScreenWidth);
  runtime.Step();
  EXPECT_EQ(static_cast<engine::RectTransform&>(info->transform()).sizeDelta(), InfoSectionManager::kNarrowScreenSize);
}

TEST_F(GameScene, BadSectionDataKeepsTheSectionsBeforeTheFaultAndTheSceneUsable) {
  topic.WriteResource("Game/Teeth/Teeth-Data", R"([
    { "code": "S_CROWN", "level": "1", "divided": "N", "zone": "FRONT", "color": "E01010" },
    { "code": "S_ROOT", "level": "1+2", "divided": "N", "zone": "FRONT", "color": "10E010" },
    { "code": "S_GUM", "level": "2", "divided": "N", "zone": "FRONT", "color": "E01010" }
  ])");
  runtime.logs().Clear();
  runtime.runtime().scenes().LoadScene(FixtureTopic::kSceneName);
  runtime.Step();
  gc = GameObject::FindObjectOfType<GameController>();
  const auto errors = runtime.logs().Messages(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Game/Teeth/Teeth-Data"), std::string::npos);
  EXPECT_NE(errors[0].find("element 2"), std::string::npos);
  EXPECT_EQ(RowCodes(), (std::vector<std::string>{"ALLNONE", "S_CROWN", "S_ROOT"}));

  Start(true, true);
  EXPECT_EQ(TapAt(ScreenOf("S_ROOT")), "S_ROOT");
}

class GameSceneWithMouse : public GameScene {
 protected:
  GameSceneWithMouse() : GameScene(false) {}
};

TEST_F(GameSceneWithMouse, HoverHighlightsAndAClickSelectsThroughTheRealScene) {
  Start(true, true);
  script.MouseMove(ScreenOf("S_ROOT"));
  runtime.Step();
  ASSERT_NE(Access::Marked(*gc), nullptr);
  EXPECT_EQ(Access::Marked(*gc)->code, "S_ROOT");
  runtime.StepSeconds(0.5f);
  EXPECT_EQ(GameObject::Find("S_ROOT")->GetComponent<engine::SpriteRenderer>()->color, Section::COLOR_MARKED);
  EXPECT_EQ(GameObject::Find("Section Mark S_ROOT")->GetComponent<engine::SpriteRenderer>()->color, Section::COLOR_MARKED);

  script.Click(ScreenOf("S_CROWN"));
  runtime.Step(2);
  ASSERT_EQ(Access::SelectionCount(*gc), 1);
  EXPECT_EQ(Access::LastSelection(*gc).markedCode, "S_CROWN");
  runtime.StepSeconds(0.5f);
  EXPECT_EQ(GameObject::Find("S_ROOT")->GetComponent<engine::SpriteRenderer>()->color, engine::Color::Clear());

  script.MouseMove(CenterOf(*GameObject::Find("ToFindPanel")));
  runtime.Step();
  EXPECT_EQ(Access::Marked(*gc), nullptr) << "the interface shields the picture";
}

}  // namespace
}  // namespace quorvex
