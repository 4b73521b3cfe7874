/*
 * Drives a topic's list of sections on a hand-built scene: the order of the rows, the toggles that
 * switch sections off, the counts and the all/none row. The fixture writes the topic's data and
 * names, starts a runtime on them and wires the controller to its panel and presenters. Build then
 * runs the controller's set-up steps in their order, reading data and locale as they are at that
 * moment. Tests flip toggles, whose listener reports the row to the controller, and compare
 * labels, images and stored codes.
 */
#include "GameControllerTestAccess.h"
#include "QuizTestSupport.h"

#include "engine/testing/ScopedEnvironment.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "players/PlayerManager.h"
#include "quiz/AllNoneController.h"
#include "quiz/Score_PanelViewPresenter.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorvex {
namespace {

using Access = GameControllerTestAccess;
using nlohmann::json;
using testsupport::DataElement;
using testsupport::NameElement;

// Neither lookup is checked, so the row must have the named child and that child must carry a
// Text.
std::string ChildText(const engine::GameObject& row, const char* child) {
  return engine::Text::FindInChildren(*row.FindChild(child))->text;
}

std::string LabelText(const char* name) { return engine::Text::FindInChildren(*engine::GameObject::Find(name))->text; }

engine::GameObject& TextObject(const std::string& name, engine::GameObject* parent) {
  engine::GameObject& object = engine::GameObject::Create(name, parent);
  object.AddComponent<engine::Text>();
  return object;
}

// A topic whose names sort differently by code point and by language, with
// the list's scene objects: the row template (bound to the controller), the
// list panel with its "ALLNONE" row, the count labels, the all/none toggle
// with its images, the score panel and a player manager.
class SectionsList : public testing::Test {
 protected:
  SectionsList() {
    environment.SetLocale("en_US.UTF-8");
    // Data and names are written as two parallel lists: Z1 is "Zahn", B12 is "arm", AE1 is
    // "Äpfel". Z1 and Z2 share a name on purpose, which lets a test see how ties are ordered, and
    // B12 belongs to both levels.
    content.WriteData(json::array({DataElement("Z1", "000001", "1"), DataElement("A2", "000002", "2"),
                                   DataElement("B12", "000003", "1+2"), DataElement("AE1", "000004", "1"),
                                   DataElement("Z2", "000005", "1"), DataElement("X3", "000006", "2")}));
    content.WriteNames("English", json::array({NameElement("Zahn"), NameElement("Aaa"), NameElement("arm"),
                                               NameElement("\xC3\x84pfel"), NameElement("Zahn"), NameElement("Xylo")}));
    runtime = std::make_unique<engine::TestRuntime>(engine::TestRuntimeOptions{content.dir()});

    engine::GameObject& playersObject = engine::GameObject::Create("PlayerManager");
    players = &playersObject.AddComponent<PlayerManager>();
    engine::GameObject& holder = engine::GameObject::Create("GameController");
    holder.SetActive(false);  // the test runs the set-up steps itself
    gc = &holder.AddComponent<GameController>();
    gc->gameID = testsupport::kTopic;
    gc->playerManager = players;

    engine::GameObject& templates = engine::GameObject::Create("Templates");
    templates.SetActive(false);
    engine::GameObject& row = engine::GameObject::Create("Row", &templates);
    engine::Toggle& toggle = row.AddComponent<engine::Toggle>();
    // The listener passes on the row and drops the new value. In a row made from the template,
    // self has to mean that new row: the all/none test finds the change recorded under the row's
    // own code. Both references are tested before use, as either object may be gone when the
    // toggle fires.
    toggle.onValueChanged.AddPersistentListener(
        [controller = engine::Ref<GameController>(gc), self = engine::Ref<engine::GameObject>(row)](bool) {
          if (controller && self) controller->SectionItemChanged(*self);
        });
    TextObject("sectionName", &row);
    TextObject("levelName", &row);
    gc->sectionItemTemplate = row;

    panel = &engine::GameObject::Create("SectionsListPanel");
    // Created before the section rows, so it is child 0 of the panel; Rows() counts on that.
    engine::GameObject& allNoneRow = engine::GameObject::Create("ALLNONE", panel);
    allNoneRow.AddComponent<engine::Toggle>();  // walks skip the row, toggle or not
    allNone = &allNoneRow.AddComponent<AllNoneController>();
    check = &engine::GameObject::Create("Check", &allNoneRow);
    dash = &engine::GameObject::Create("Dash", &allNoneRow);
    allNone->checkImage = check;
    allNone->dashImage = dash;
    gc->sectionsListPanel = panel;
    gc->allNone = allNone;

    engine::GameObject& labels = engine::GameObject::Create("StartPanel");
    for (const char* name : {"Basic Nr", "Advanced Nr", "Removed Sections Nr"}) TextObject(name, &labels);
    score = &engine::GameObject::Create("ScorePanel").AddComponent<Score_PanelViewPresenter>();
    gc->score_PanelViewPresenter = score;
    runtime->Step();  // the player manager starts
  }

  // The controller's steps when the scene starts, with `removed` switched off for the player.
  void Build(const std::vector<std::string>& removed) {
    // The removed codes take the way of a real start: stored with the player here, then read back
    // into the controller below. That reading must come before the rows are built, since their
    // toggles start out from it.
    players->SaveRemovedSections(testsupport::kTopic, removed);
    Access::FillSectionsLists(*gc);
    // A level that loading refuses, set here to show that the list still copes with it.
    if (Section* x3 = Access::Find(*gc, "X3")) x3->level = "3";
    Access::UserRemovedSections(*gc) = players->GetRemovedSections(testsupport::kTopic);
    Access::LoadSectionsListPanel(*gc);
    Access::UpdateSectionNumbers(*gc);
    // Comes last because the all/none state is derived from the toggles of the finished rows.
    allNone->Setup(panel);
  }
  // Starts at 1 to pass over the "ALLNONE" row.
  std::vector<engine::GameObject*> Rows() const {
    std::vector<engine::GameObject*> rows;
    for (std::size_t i = 1; i < panel->childCount(); ++i) rows.push_back(&panel->GetChild(i));
    return rows;
  }
  // Rows carry the section's code as their object name. An unknown code would dereference null, so
  // ask for sections of the topic alone.
  engine::Toggle& ToggleOf(const std::string& code) const {
    return *panel->FindChild(code)->GetComponent<engine::Toggle>();
  }

  // The order of these members matters: the environment and the content folder are set up before
  // the runtime and are destroyed after it.
  engine::ScopedEnvironment environment;
  testsupport::QuizContent content;
  std::unique_ptr<engine::TestRuntime> runtime;
  PlayerManager* players = nullptr;
  GameController* gc = nullptr;
  engine::GameObject* panel = nullptr;
  AllNoneController* allNone = nullptr;
  engine::GameObject* check = nullptr;
  engine::GameObject* dash = nullptr;
  Score_PanelViewPresenter* score = nullptr;
};

TEST_F(SectionsList, RowsFollowLevelThenTheCulturesOrderOfNames) {
  // By code points the basic group would read Zahn, Zahn, arm, Äpfel, because capitals precede
  // small letters and "Ä" lies beyond ASCII. The linguistic order is Äpfel, arm, Zahn, Zahn, with
  // Z1 ahead of Z2 as in the data.
  Build({});
  std::vector<std::string> codes;
  std::vector<std::string> names;
  std::vector<std::string> levels;
  for (const engine::GameObject* row : Rows()) {
    codes.push_back(row->name);
    names.push_back(ChildText(*row, "sectionName"));
    levels.push_back(ChildText(*row, "levelName"));
  }
  EXPECT_EQ(codes, (std::vector<std::string>{"AE1", "B12", "Z1", "Z2", "A2", "X3"}))
      << "basic group first (levels 1 and 1+2), names in linguistic order, equal keys in table order";
  EXPECT_EQ(names.front(), "\xC3\x84pfel");
  EXPECT_EQ(levels, (std::vector<std::string>{"Basic", "Basic", "Basic", "Basic", "Advanced", "Advanced"}));
  EXPECT_TRUE(Access::ListLoadCompleted(*gc));
  EXPECT_TRUE(Access::UserRemovedSections(*gc).empty()) << "building the rows records no change";
}

TEST_F(SectionsList, NamesSortInThePlatformsCultureWhateverTheInterfaceLanguage) {
  // Changed after the fixture is built but before Build, so the sort has to use the locale in
  // force when the list is made. Compared with the English order, AE1 alone moves, from the front
  // of the basic group to its end.
  environment.SetLocale("sv_SE.UTF-8");  // Swedish puts "Ä" after "Z"; the interface stays English
  Build({});
  std::vector<std::string> codes;
  for (const engine::GameObject* row : Rows()) codes.push_back(row->name);
  EXPECT_EQ(codes, (std::vector<std::string>{"B12", "Z1", "Z2", "AE1", "A2", "X3"}));
}

TEST_F(SectionsList, CountsLeaveSwitchedOffSectionsToTheRemovedCount) {
  // Four sections belong to the basic level: Z1, Z2, AE1 and B12. Z2 is switched off, which leaves
  // 3. One code that matches a section and one that matches none show that the removed count goes
  // by sections, not by stored codes.
  Build({"Z2", "GHOST"});
  EXPECT_FALSE(ToggleOf("Z2").isOn());
  EXPECT_TRUE(ToggleOf("Z1").isOn());
  EXPECT_EQ(LabelText("Basic Nr"), "3") << "Z1, AE1 and B12 (both levels)";
  EXPECT_EQ(LabelText("Advanced Nr"), "2") << "A2 and B12; level 3 counts nowhere";
  EXPECT_EQ(LabelText("Removed Sections Nr"), "-1") << "a code of no section counts nowhere";
  EXPECT_EQ(score->totalSections, 2) << "the advanced count when there is one";
  // The dash stands for a mixed list, with some rows on and some off.
  EXPECT_TRUE(dash->activeSelf());
  EXPECT_FALSE(check->activeSelf());
}

TEST_F(SectionsList, ChangesAreCollectedAndStoredInMapOrderWhenSaved) {
  Build({"Z2", "GHOST"});
  ToggleOf("AE1").SetIsOn(false);
  // Off and on again returns to the starting state, and saving must then leave no trace of Z1.
  ToggleOf("Z1").SetIsOn(false);
  ToggleOf("Z1").SetIsOn(true);
  EXPECT_EQ(LabelText("Removed Sections Nr"), "-1") << "counts change only when the panel closes";
  EXPECT_TRUE(players->GetRemovedSections(testsupport::kTopic).Get("Z2"));
  EXPECT_FALSE(players->GetRemovedSections(testsupport::kTopic).Get("AE1")) << "nothing is stored yet";

  gc->SaveSectionsListPanel();
  std::vector<std::string> stored;
  // The stored codes come back in the order they were entered, not sorted, so the comparison also
  // pins that order.
  for (const auto& [code, removed] : players->GetRemovedSections(testsupport::kTopic)) stored.push_back(code);
  EXPECT_EQ(stored, (std::vector<std::string>{"Z2", "GHOST", "AE1"}))
      << "codes read at the start first, then new ones; a row switched off and on again is not stored";
  // Z2 and AE1 make the two; GHOST is stored but has no section. Of the four basic sections Z1 and
  // B12 remain.
  EXPECT_EQ(LabelText("Removed Sections Nr"), "-2");
  EXPECT_EQ(LabelText("Basic Nr"), "2");
}

TEST_F(SectionsList, AllNoneSwitchesEveryRowOffFromTheMixedStateThenEveryRowOn) {
  Build({"Z2"});
  // X3 stays switched on but drops out of the all/none state. Without this the panel could not
  // reach "none" below, where X3 is still on and yet neither image is shown.
  ToggleOf("X3").interactable = false;
  allNone->UpdateOnOffCheck();
  ASSERT_TRUE(dash->activeSelf());

  // The first click on a mixed list goes to none, and the second one from there to all.
  allNone->ClickOnButton();
  for (const char* code : {"AE1", "B12", "Z1", "Z2", "A2"}) EXPECT_FALSE(ToggleOf(code).isOn()) << code;
  EXPECT_TRUE(ToggleOf("X3").isOn()) << "a row that is not interactable is left alone";
  EXPECT_FALSE(check->activeSelf());
  EXPECT_FALSE(dash->activeSelf());
  EXPECT_TRUE(Access::UserRemovedSections(*gc).Get("AE1")) << "each changed row reports to the controller";

  allNone->ClickOnButton();
  for (const char* code : {"AE1", "B12", "Z1", "Z2", "A2"}) EXPECT_TRUE(ToggleOf(code).isOn()) << code;
  EXPECT_TRUE(check->activeSelf());
  EXPECT_FALSE(dash->activeSelf());
  EXPECT_FALSE(Access::UserRemovedSections(*gc).Get("Z2"));
}

TEST_F(SectionsList, WithoutCountedRowsTheStateIsNone) {
  Build({});
  for (engine::GameObject* row : Rows()) row->GetComponent<engine::Toggle>()->interactable = false;
  allNone->UpdateOnOffCheck();
  EXPECT_FALSE(check->activeSelf());
  EXPECT_FALSE(dash->activeSelf());
  // The check appears although no toggle moved, so after a click the images follow the state that
  // was asked for and not a new count of the rows.
  allNone->ClickOnButton();  // from none: every counted row on, of which there is none
  EXPECT_TRUE(check->activeSelf());
}

TEST_F(SectionsList, TopicWithoutAdvancedSectionsTotalsItsBasicCount) {
  // Replaces the fixture's data in time, because Build is what reads it. With no advanced section
  // the total falls back to the basic count, here 2, and the removed label stays empty rather than
  // showing a zero.
  content.WriteData(json::array({DataElement("Z1", "000001", "1"), DataElement("AE1", "000004", "1")}));
  Build({});
  EXPECT_EQ(LabelText("Advanced Nr"), "0");
  EXPECT_EQ(LabelText("Removed Sections Nr"), "");
  EXPECT_EQ(score->totalSections, 2);
}

}  // namespace
}  // namespace quorvex
