// Every topic the build's content folder holds, as the game loads it: its game
// scene loads with no error for the girl and the boy, every section has a
// label and a hint anchor on each of its views and is found by the real hit
// test at its anchor on each of its levels, and every names file names every
// element of the data file.
#include "tests/quiz/GameControllerTestAccess.h"

#include "catalogue/MyConstants.h"
#include "engine/services/Prefs.h"
#include "engine/services/Screen.h"
#include "engine/testing/TestRuntime.h"
#include "engine/world/Camera.h"
#include "scenes/GameSceneBuilder.h"
#include "scenes/TopicContent.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace quorvex {
namespace {

using Access = GameControllerTestAccess;
using engine::GameObject;

const std::filesystem::path kContent = QUORVEX_CONTENT_DIR;
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;
const std::vector<std::string> kNameFiles = {"English", "Spanish", "German", "French", "Turkish", "Portuguese", "Latin"};

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Resource names of the topics whose content the build assembled.
std::vector<std::string> ShippedTopics() {
  std::vector<std::string> topics;
  for (int id = 0; id < kGameIdCount; ++id) {
    const std::string name = MyConstants::ResourceFileName(static_cast<GAME_IDs>(id));
    if (std::filesystem::is_regular_file(kContent / "topics" / name / TopicContent::kFileName)) topics.push_back(name);
  }
  return topics;
}

struct Case {
  std::string topic;
  bool girl;
};

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const std::string& topic : ShippedTopics()) {
    cases.push_back({topic, true});
    cases.push_back({topic, false});
  }
  return cases;
}

std::string CaseName(const testing::TestParamInfo<Case>& info) { return info.param.topic + (info.param.girl ? "_Girl" : "_Boy"); }

class ShippedTopic : public testing::TestWithParam<Case> {
 protected:
  ShippedTopic() {
    engine::Screen::Get().SetSize(kScreenWidth, kScreenHeight);
    engine::Prefs::Get().SetInt(MyConstants::PP_FEMALE_ON, GetParam().girl ? 1 : 0);
    GameSceneBuilder::RegisterTopics(runtime.runtime().scenes());
    std::vector<std::string> errors;
    description = TopicContent::Parse(ReadText(kContent / "topics" / GetParam().topic / TopicContent::kFileName), errors);
    for (const std::string& error : errors) ADD_FAILURE() << error;
    runtime.runtime().scenes().LoadScene(MyConstants::GetSceneName(description.gameID));
    runtime.Step();
    gc = GameObject::FindObjectOfType<GameController>();
  }

  // Whether the hit test at a point of a view's root finds the section, with
  // that view shown and that level's colour keys.
  std::string SectionAt(engine::Vector2 local, bool back, int level) {
    const auto keys = [&](int l, bool b) { return b ? (l == 1 ? gc->colorsTextureBackL1 : gc->colorsTextureBackL2)
                                                    : (l == 1 ? gc->colorsTextureFrontL1 : gc->colorsTextureFrontL2); };
    Access::SetColorKeyTextures(*gc, keys(level, false), keys(level, true));
    Access::SetActiveImage1(*gc, !back);
    GameObject* root = back ? gc->image2.Get() : gc->image1.Get();
    const engine::Vector3 world = root->transform().TransformPoint({local.x, local.y, 0.0f});
    const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
    const Section* found = Access::GetSectionInPosition(*gc, screen);
    return found ? found->code : "<nothing>";
  }

  engine::TestRuntime runtime;
  TopicContent description;
  GameController* gc = nullptr;
};

TEST_P(ShippedTopic, LoadsWithNoErrorAndNamesItsTopic) {
  ASSERT_NE(gc, nullptr);
  for (const std::string& error : runtime.logs().Messages(engine::LogLevel::Error)) ADD_FAILURE() << error;
  EXPECT_EQ(MyConstants::ResourceFileName(gc->gameID), GetParam().topic);
  EXPECT_GT(Access::Sections(*gc).size(), 0u);
  EXPECT_EQ(gc->frontImageSprite.size(), 5u) << "one front picture per avatar number";
  for (const auto& picture : gc->frontImageSprite) EXPECT_NE(picture, nullptr);
  if (!GetParam().girl && !gc->frontImageSpriteBoy.empty()) {
    EXPECT_EQ(gc->frontImageSpriteBoy.size(), 5u);
  }
}

TEST_P(ShippedTopic, EverySectionHasALabelAndAHintAndIsFoundAtItsAnchorOnEachLevel) {
  ASSERT_NE(gc, nullptr);
  for (const TopicSection& placement : description.sections) {
    const Section* section = Access::Find(*gc, placement.code);
    if (section == nullptr) continue;  // a girl-only or boy-only section not loaded for this setting
    ASSERT_TRUE(placement.front || placement.back) << placement.code;
    for (const bool back : {false, true}) {
      const std::optional<SectionPlacement>& view = back ? placement.back : placement.front;
      if (!view) continue;
      const std::string suffix = back ? "b" : "";
      const std::string where = placement.code + suffix;
      GameObject* root = back ? gc->image2.Get() : gc->image1.Get();
      ASSERT_NE(root, nullptr) << where;
      EXPECT_NE(root->FindChild("Label " + where), nullptr) << where << " has no label";
      EXPECT_NE(root->FindChild("Location " + where), nullptr) << where << " has no hint anchor";
      ASSERT_TRUE(view->hint) << where;
      for (const int level : {1, 2}) {
        if (section->level.find(std::to_string(level)) == std::string::npos) continue;
        EXPECT_EQ(SectionAt(*view->hint, back, level), placement.code) << where << " at level " << level;
      }
    }
  }
}

TEST_P(ShippedTopic, EveryNamesFileNamesEveryElementOfTheDataFile) {
  const std::string topic = GetParam().topic;
  const std::filesystem::path folder = kContent / "resources" / "Game" / topic;
  const nlohmann::json data = nlohmann::json::parse(ReadText(folder / (topic + "-Data.json")), nullptr, false);
  ASSERT_TRUE(data.is_array());
  for (const std::string& language : kNameFiles) {
    const nlohmann::json names = nlohmann::json::parse(ReadText(folder / (topic + "-" + language + ".json")), nullptr, false);
    ASSERT_TRUE(names.is_array()) << language;
    ASSERT_GE(names.size(), data.size()) << language;
    for (std::size_t i = 0; i < data.size(); ++i) {
      const auto name = names[i].find("name");
      ASSERT_TRUE(name != names[i].end() && name->is_string() && !name->get<std::string>().empty())
          << language << " names nothing for " << data[i]["code"];
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Content, ShippedTopic, testing::ValuesIn(Cases()), CaseName);

// The six topics of the first content, each with enough sections at each level
// for a game: at least 8 at the basic level and 15 at the advanced one.
TEST(ShippedTopics, TheBuildAssemblesTheSixTopicsWithEnoughSectionsAtEachLevel) {
  const std::vector<std::string> shipped = ShippedTopics();
  for (const char* topic :
       {"Skeletal_System", "Digestive_System", "Respiratory_System", "Teeth", "Brain_Areas", "Human_Cells"}) {
    SCOPED_TRACE(topic);
    ASSERT_NE(std::find(shipped.begin(), shipped.end(), topic), shipped.end());
    const std::string name = topic;
    const nlohmann::json data = nlohmann::json::parse(ReadText(kContent / "resources/Game" / name / (name + "-Data.json")));
    int basic = 0;
    int advanced = 0;
    for (const nlohmann::json& section : data) {
      const std::string level = section.at("level").get<std::string>();
      basic += level == "1" || level == "1+2" ? 1 : 0;
      advanced += level == "2" || level == "1+2" ? 1 : 0;
    }
    EXPECT_GE(basic, 8);
    EXPECT_GE(advanced, 15);
  }
}

// The skeleton's girl and boy scenes both come from one drawing: it must ship
// with a back view and boy front pictures of their own (the boy's pelvis).
TEST(ShippedTopics, TheSkeletonShipsWithABackViewAndBoyPictures) {
  const std::vector<std::string> shipped = ShippedTopics();
  ASSERT_NE(std::find(shipped.begin(), shipped.end(), "Skeletal_System"), shipped.end());
  std::vector<std::string> errors;
  const TopicContent skeleton =
      TopicContent::Parse(ReadText(kContent / "topics" / "Skeletal_System" / TopicContent::kFileName), errors);
  for (const std::string& error : errors) ADD_FAILURE() << error;
  EXPECT_EQ(skeleton.backPictures.size(), 5u);
  ASSERT_EQ(skeleton.frontBoyPictures.size(), skeleton.frontPictures.size());
  for (std::size_t i = 0; i < skeleton.frontPictures.size(); ++i) {
    EXPECT_NE(skeleton.frontBoyPictures[i], skeleton.frontPictures[i]) << "avatar number " << i;
  }
}

}  // namespace
}  // namespace quorvex
