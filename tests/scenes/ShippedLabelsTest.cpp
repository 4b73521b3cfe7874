// All the labels of every shipped topic shown at once, in English and in
// German (longer names), on the phone and tablet shapes the game meets: each
// pill stays inside the picture's area at a readable size, no two pills
// overlap, and every pill away from its point has its leader and dot.
#include "catalogue/MyConstants.h"
#include "engine/services/Localization.h"
#include "engine/services/Prefs.h"
#include "engine/services/Screen.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/ScreenRects.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "quiz/GameController.h"
#include "scenes/GameSceneBuilder.h"
#include "scenes/TopicContent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace quorvex {
namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vector2;

const std::filesystem::path kContent = QUORVEX_CONTENT_DIR;
// Pixels of rounding between the layout's units and the screen.
constexpr float kTolerance = 1.0f;
// The smallest label a phone may show.
constexpr float kSmallestPill = 16.0f;

struct Shape {
  int width;
  int height;
};
constexpr Shape kShapes[] = {{1280, 720}, {720, 1280}, {1024, 1024}, {2400, 1080}};

struct Case {
  std::string scene;
  std::string language;
};

// The game scenes of the topics the build's content folder holds, the girl's and the boy's where they differ.
std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (int id = 0; id < kGameIdCount; ++id) {
    const auto game = static_cast<GAME_IDs>(id);
    const std::string name = MyConstants::ResourceFileName(game);
    if (!std::filesystem::is_regular_file(kContent / "topics" / name / TopicContent::kFileName)) continue;
    for (const std::string& scene : MyConstants::GameSceneNames(game)) {
      bool known = false;
      for (const Case& c : cases) known = known || c.scene == scene;
      if (known) continue;
      for (const char* language : {"English", "German"}) cases.push_back({scene, language});
    }
  }
  return cases;
}

void PrintTo(const Case& c, std::ostream* out) { *out << c.scene << " in " << c.language; }

std::string CaseName(const testing::TestParamInfo<Case>& info) { return info.param.scene + "_" + info.param.language; }

Rect OnScreen(const GameObject& label) {
  const auto corners = static_cast<const engine::RectTransform&>(label.transform()).GetWorldCorners();
  const engine::Camera& camera = *engine::Camera::main();
  const Vector2 low = camera.WorldToScreenPoint(corners[0]).XY();
  const Vector2 high = camera.WorldToScreenPoint(corners[2]).XY();
  return Rect::MinMax(std::min(low.x, high.x), std::min(low.y, high.y), std::max(low.x, high.x), std::max(low.y, high.y));
}

class ShippedLabels : public testing::TestWithParam<Case> {
 protected:
  ShippedLabels() {
    GameSceneBuilder::RegisterTopics(runtime.runtime().scenes());
    EXPECT_TRUE(engine::Localization::Get().SetLanguage(GetParam().language));
  }

  void Load(const Shape& shape) {
    engine::Screen::Get().SetSize(shape.width, shape.height);
    runtime.runtime().scenes().LoadScene(GetParam().scene);
    runtime.Step();
    gc = GameObject::FindObjectOfType<GameController>();
  }

  void Press(const std::string& control) {
    const GameObject* object = GameObject::Find(control);
    ASSERT_NE(object, nullptr) << "no active " << control;
    script.Click(engine::ScreenRectOf(*object).center());
    while (!script.done()) runtime.Step();
    runtime.StepSeconds(1.0f);
  }

  // The shown labels of one view: each pill inside the area, readable, apart from the others, and joined to its point.
  void ExpectClear(const GameObject& root) {
    const Rect area = engine::ScreenRectOf(*GameObject::Find("PictureArea"));
    std::vector<std::pair<std::string, Rect>> pills;
    for (std::size_t i = 0; i < root.childCount(); ++i) {
      const GameObject& label = root.GetChild(i);
      if (!label.activeSelf() || label.name.rfind("Label ", 0) != 0) continue;
      const Rect pill = OnScreen(label);
      EXPECT_GE(pill.height, kSmallestPill - kTolerance) << label.name;
      EXPECT_TRUE(engine::RectInside(pill, area, kTolerance))
          << label.name << " " << engine::DescribeRect(pill) << " leaves " << engine::DescribeRect(area);
      const GameObject* leader = label.FindChild("Leader");
      const GameObject* dot = label.FindChild("LeaderDot");
      ASSERT_NE(leader, nullptr);
      ASSERT_NE(dot, nullptr);
      EXPECT_EQ(leader->activeSelf(), dot->activeSelf()) << label.name << ": a leader always ends in its dot";
      for (const auto& [other, otherPill] : pills) {
        EXPECT_FALSE(engine::RectsOverlap(pill, otherPill, kTolerance)) << label.name << " and " << other << " overlap";
      }
      pills.emplace_back(label.name, pill);
    }
    EXPECT_FALSE(pills.empty()) << "all labels show";
  }

  engine::TestRuntime runtime;
  engine::InputScript script{runtime.runtime()};
  GameController* gc = nullptr;
};

TEST_P(ShippedLabels, AllLabelsStayInsideTheAreaApartOnEveryShapeAndView) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(std::to_string(shape.width) + " x " + std::to_string(shape.height));
    Load(shape);
    ASSERT_NE(gc, nullptr);
    Press("BtnStudy");
    Press("BtnAllLabels");
    ExpectClear(*gc->image1);
    if (gc->image2 && GameObject::Find("BtnTurnImage") != nullptr) {
      Press("BtnTurnImage");
      ASSERT_TRUE(gc->image2->activeSelf());
      ExpectClear(*gc->image2);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Topics, ShippedLabels, testing::ValuesIn(Cases()), CaseName);

}  // namespace
}  // namespace quorvex
