// The start scene, on the build's content folder, in windows of every shape:
// the window is resized through the aspect classes, portrait, square and
// landscape, phones and tablets, with every panel open and with the panels
// opened after the resize. At each size the top bar, the topic menu's cards,
// every panel and the loading overlay stay inside the screen, the cards fill
// the menu's width, and no two controls of the menu or of a panel overlap.
#include "engine/core/GameObject.h"
#include "engine/services/Screen.h"
#include "engine/testing/ScreenRects.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "scenes/LoadingOverlay.h"
#include "scenes/StartSceneBuilder.h"
#include "scenes/TopicMenuBuilder.h"
#include "shell/LevelManager.h"
#include "shell/Modal_WindowViewPresenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace quorvex {
namespace {

using engine::GameObject;
using engine::Rect;

const std::filesystem::path kContent = QUORVEX_CONTENT_DIR;
// Layout units land on fractions of a pixel.
constexpr float kTolerance = 0.5f;
// Long enough for a panel's entrance to end.
constexpr int kSettleFrames = 30;

struct Shape {
  int width;
  int height;
};
// Phones and tablets in both orientations, a square window, and the shapes
// at the borders of the classes (0.6, 0.995 rounding to 1.0, 1.4).
constexpr Shape kShapes[] = {{1280, 720},  {720, 1280},  {1024, 1024}, {2400, 1080}, {1080, 2400},
                             {800, 1280},  {1536, 2048}, {600, 1000},  {1990, 2000}, {1400, 1000},
                             {2048, 1536}, {1920, 1080}, {1280, 720}};

// The panels' roots under the canvas, and where each panel is below its root.
const char* const kPanels[] = {"PlayersPanel",
                               "SettingsPanel",
                               "LanguagePanel",
                               "OtherAppsPanel",
                               "ReviewPrompt/ReviewPanel",
                               StartSceneBuilder::kModalWindowName};

std::string Name(const Shape& shape) { return std::to_string(shape.width) + " x " + std::to_string(shape.height); }

// What a learner reads or touches below `root`: the controls, and the texts
// that are shown outside them (what a control holds is its own affair).
void CollectParts(GameObject& root, std::vector<GameObject*>& parts) {
  for (std::size_t i = 0; i < root.childCount(); ++i) {
    GameObject& child = root.GetChild(i);
    if (!child.activeSelf()) continue;
    if (child.GetComponent<engine::Selectable>() != nullptr) {
      parts.push_back(&child);
      continue;
    }
    const auto* text = child.GetComponent<engine::Text>();
    if (text != nullptr && !text->text.empty()) parts.push_back(&child);
    CollectParts(child, parts);
  }
}

class StartSceneLayout : public ::testing::Test {
 protected:
  StartSceneLayout() {
    LevelManager::levelChanged = false;
    engine::Screen::Get().SetSize(kShapes[0].width, kShapes[0].height);
    StartSceneBuilder::Register(test.runtime().scenes());
    test.runtime().scenes().LoadScene(StartSceneBuilder::kSceneName);
    test.Step(2);
  }

  static GameObject& Canvas() { return *GameObject::Find(StartSceneBuilder::kCanvasName); }
  static GameObject& Part(const std::string& path) {
    GameObject* object = Canvas().FindChild(path);
    EXPECT_NE(object, nullptr) << path;
    return *object;
  }
  static GameObject& LoadingBar() {
    return *GameObject::Find(LoadingOverlay::kObjectName)->FindChild("LevelChangeUI/LoadingBar");
  }

  // Every panel shown as its control shows it; the message window with both buttons.
  void OpenEverything() {
    for (const char* panel : kPanels) Part(panel).SetActive(true);
    Part(StartSceneBuilder::kModalWindowName)
        .GetComponent<Modal_WindowViewPresenter>()
        ->ShowWindow("Title", "Message", "OK", nullptr, "Cancel", nullptr);
    LoadingBar().parent()->SetActive(true);
  }
  void CloseEverything() {
    for (const char* panel : kPanels) Part(panel).SetActive(false);
    LoadingBar().parent()->SetActive(false);
  }

  static Rect Screen() {
    const engine::Screen& screen = engine::Screen::Get();
    return {0.0f, 0.0f, static_cast<float>(screen.width()), static_cast<float>(screen.height())};
  }

  // None of `parts` leaves `area`, and no two of them overlap.
  static void ExpectApart(const std::vector<GameObject*>& parts, const Rect& area, const std::string& where) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const Rect a = engine::ScreenRectOf(*parts[i]);
      EXPECT_TRUE(engine::RectInside(a, area, kTolerance))
          << where << ": " << parts[i]->name << " " << engine::DescribeRect(a) << " leaves "
          << engine::DescribeRect(area);
      for (std::size_t j = i + 1; j < parts.size(); ++j) {
        const Rect b = engine::ScreenRectOf(*parts[j]);
        EXPECT_FALSE(engine::RectsOverlap(a, b, kTolerance))
            << where << ": " << parts[i]->name << " " << engine::DescribeRect(a) << " overlaps " << parts[j]->name
            << " " << engine::DescribeRect(b);
      }
    }
  }

  static void ExpectMenuFitted() {
    const Rect screen = Screen();
    std::vector<GameObject*> bar;
    CollectParts(Part("TopBar"), bar);
    ExpectApart(bar, screen, "top bar");

    const Rect scroll = engine::ScreenRectOf(Part("TopicScroll"));
    EXPECT_TRUE(engine::RectInside(scroll, screen, kTolerance)) << engine::DescribeRect(scroll);
    for (GameObject* part : bar) {
      EXPECT_FALSE(engine::RectsOverlap(engine::ScreenRectOf(*part), scroll, kTolerance))
          << "the menu below " << part->name;
    }
    GameObject& grid = Part(std::string("TopicScroll/Viewport/") + TopicMenuBuilder::kMenuContentName);
    std::vector<GameObject*> cards;
    for (std::size_t i = 0; i < grid.childCount(); ++i) cards.push_back(&grid.GetChild(i));
    ASSERT_FALSE(cards.empty());
    // Inside the menu's width (the cards below the fold scroll into view).
    const Rect column{scroll.x, -1.0e6f, scroll.width, 2.0e6f};
    ExpectApart(cards, column, "topic menu");
    // The first row spans the menu's width, as far from its left edge as from its right.
    const Rect first = engine::ScreenRectOf(*cards.front());
    float rowRight = first.xMax();
    for (GameObject* card : cards) {
      const Rect r = engine::ScreenRectOf(*card);
      if (std::abs(r.yMax() - first.yMax()) < kTolerance) rowRight = std::max(rowRight, r.xMax());
    }
    const float left = first.xMin() - scroll.xMin();
    const float right = scroll.xMax() - rowRight;
    EXPECT_NEAR(left, right, 1.0f) << "the cards fill the row";
    EXPECT_LT(left, first.width * 0.25f) << "no wide margin beside the cards";
  }

  static void ExpectPanelsFitted() {
    const Rect screen = Screen();
    for (const char* name : kPanels) {
      GameObject& panel = *Part(name).FindChild("Panel");
      const Rect area = engine::ScreenRectOf(panel);
      EXPECT_TRUE(engine::RectInside(area, screen, kTolerance)) << name << " " << engine::DescribeRect(area);
      std::vector<GameObject*> parts;
      CollectParts(panel, parts);
      EXPECT_GT(parts.size(), 2u) << name;
      ExpectApart(parts, area, name);
    }
    const Rect bar = engine::ScreenRectOf(LoadingBar());
    EXPECT_TRUE(engine::RectInside(bar, screen, kTolerance)) << "the loading bar " << engine::DescribeRect(bar);
  }

  engine::TestRuntime test{engine::TestRuntimeOptions{kContent}};
};

TEST_F(StartSceneLayout, TheMenuAndEveryOpenPanelFollowTheWindowThroughEveryShape) {
  OpenEverything();
  test.Step(kSettleFrames);
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(Name(shape));
    engine::Screen::Get().SetSize(shape.width, shape.height);
    // A resize settles within the frame in which it arrives.
    test.Step();
    ExpectMenuFitted();
    ExpectPanelsFitted();
  }
}

TEST_F(StartSceneLayout, PanelsOpenedAfterTheWindowChangedFitIt) {
  OpenEverything();
  test.Step(kSettleFrames);
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(Name(shape));
    CloseEverything();
    test.Step();
    engine::Screen::Get().SetSize(shape.width, shape.height);
    test.Step();
    OpenEverything();
    test.Step(kSettleFrames);
    ExpectMenuFitted();
    ExpectPanelsFitted();
  }
}

}  // namespace
}  // namespace quorvex
