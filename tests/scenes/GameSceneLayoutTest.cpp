// The game scene of the fixture topic on every shape of window: the panels
// stay inside the screen without overlapping, the picture stays whole in its
// area, and a game in progress goes on unchanged through the resizes; the
// centring of a hinted target holds; labels fit the view without overlaps.
#include "GameSceneFixture.h"

#include "engine/core/Random.h"
#include "engine/services/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteMask.h"
#include "engine/world/SpriteRenderer.h"
#include "layout/ScreenAspect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quorvex {
namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using testsupport::GameScene;

// Interface rectangles land on pixels up to float rounding.
constexpr float kPixel = 0.5f;

struct Shape {
  int width;
  int height;
};

// From the fixture's 1280 x 640 through every aspect class and across their borders.
constexpr Shape kShapes[] = {{720, 1280}, {1024, 1024}, {2400, 1080}, {800, 1280}, {1080, 2400},
                             {1990, 2000}, {1400, 1000}, {600, 1000}, {1280, 720}};

Rect ScreenRect(const GameObject& object) {
  const auto corners = static_cast<const engine::RectTransform&>(object.transform()).GetWorldCorners();
  return Rect::MinMax(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.xMin() >= outer.xMin() - kPixel && inner.yMin() >= outer.yMin() - kPixel &&
         inner.xMax() <= outer.xMax() + kPixel && inner.yMax() <= outer.yMax() + kPixel;
}

// Touching edges do not count.
bool Overlap(const Rect& a, const Rect& b) {
  return std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin()) > kPixel &&
         std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin()) > kPixel;
}

std::string Show(const Rect& r) {
  return "(" + std::to_string(r.xMin()) + ", " + std::to_string(r.yMin()) + ") to (" + std::to_string(r.xMax()) + ", " +
         std::to_string(r.yMax()) + ")";
}

// What the learner sees of a game in progress.
struct GameView {
  std::string toFind;
  std::vector<std::string> score;
  std::vector<engine::Color> colours;
  bool backShown = false;
  bool operator==(const GameView&) const = default;
};

class WindowShapes : public GameScene {
 protected:
  WindowShapes() { engine::Random::InitState(3); }

  void Resize(const Shape& shape) {
    engine::Screen::Get().SetSize(shape.width, shape.height);
    runtime.Step();
  }

  static Rect Screen() {
    const engine::Screen& screen = engine::Screen::Get();
    return {0.0f, 0.0f, static_cast<float>(screen.width()), static_cast<float>(screen.height())};
  }

  // The shown objects of `names` lie inside the screen and none overlaps another.
  static void ExpectApartOnTheScreen(const std::vector<std::string>& names) {
    std::vector<std::pair<std::string, Rect>> shown;
    for (const std::string& name : names) {
      const GameObject* object = GameObject::Find(name);
      if (object == nullptr || object->transform().localScale().x == 0.0f) continue;  // hidden, or not popped in yet
      shown.emplace_back(name, ScreenRect(*object));
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
      EXPECT_TRUE(Inside(shown[i].second, Screen())) << shown[i].first << " " << Show(shown[i].second);
      for (std::size_t j = i + 1; j < shown.size(); ++j) {
        EXPECT_FALSE(Overlap(shown[i].second, shown[j].second))
            << shown[i].first << " " << Show(shown[i].second) << " and " << shown[j].first << " " << Show(shown[j].second);
      }
    }
  }

  // The picture's area and the panels' area split the screen below the title
  // bar the way its shape asks, and the picture shows whole in its area, the
  // world origin in the area's middle.
  void ExpectSplitWithThePictureWhole() const {
    const Rect area = ScreenRect(*GameObject::Find("PictureArea"));
    const Rect side = ScreenRect(*GameObject::Find("SidePanel"));
    const engine::Screen& screen = engine::Screen::Get();
    if (ClassifyRoundedAspectRatio(RoundedAspectRatio(screen.width(), screen.height())) == RoundedAspectClass::Portrait) {
      EXPECT_GE(area.yMin(), side.yMax() - kPixel) << "portrait: the picture above the panels";
    } else {
      EXPECT_LE(area.xMax(), side.xMin() + kPixel) << "landscape: the picture left of the panels";
    }
    const engine::Camera& camera = *engine::Camera::main();
    const engine::Bounds drawn = gc->baseImage->bounds();
    const Vector2 low = camera.WorldToScreenPoint(drawn.min()).XY();
    const Vector2 high = camera.WorldToScreenPoint(drawn.max()).XY();
    EXPECT_TRUE(Inside(Rect::MinMax(low.x, low.y, high.x, high.y), area)) << "the picture " << Show(Rect::MinMax(low.x, low.y, high.x, high.y))
                                                                         << " in its area " << Show(area);
    const Vector2 origin = camera.WorldToScreenPoint(Vector3::Zero()).XY();
    EXPECT_NEAR(origin.x, area.center().x, kPixel);
    EXPECT_NEAR(origin.y, area.center().y, kPixel);
  }

  // Switched-off sections show inside the mask, which covers what the camera shows.
  static void ExpectTheMaskOverTheView() {
    const Rect mask = GameObject::Find("SectionsMask")->GetComponent<engine::SpriteMask>()->worldRect();
    const engine::Camera& camera = *engine::Camera::main();
    const Vector2 low = camera.WorldToScreenPoint({mask.xMin(), mask.yMin(), 0.0f}).XY();
    const Vector2 high = camera.WorldToScreenPoint({mask.xMax(), mask.yMax(), 0.0f}).XY();
    EXPECT_NEAR(low.x, 0.0f, kPixel);
    EXPECT_NEAR(low.y, 0.0f, kPixel);
    EXPECT_NEAR(high.x, Screen().xMax(), kPixel);
    EXPECT_NEAR(high.y, Screen().yMax(), kPixel);
  }

  GameView Seen() const {
    GameView view{ToFind(), {}, {}, BackShown()};
    for (const char* label : {"GreenScore", "YellowScore", "RedScore", "ScorePoints", "ScorePercent"}) {
      view.score.push_back(TextOf(label));
    }
    for (const char* code : {"S_ROOT", "S_GUM", "S_BOTH", "S_NERVE"}) view.colours.push_back(SectionColor(code));
    return view;
  }
};

TEST_F(WindowShapes, PanelsStayInsideAndApartThroughEveryWindowShapeBeforeAndDuringAGame) {
  const std::vector<std::string> startPanels = {"TitleBar", "ToFindPanel", "LevelToggles", "BtnPlay", "BtnStudy",
                                                "BtnSections", "Counts"};
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(std::to_string(shape.width) + " x " + std::to_string(shape.height) + " before a game");
    Resize(shape);
    ExpectApartOnTheScreen(startPanels);
    ExpectSplitWithThePictureWhole();
    runtime.Step(2);  // the mask follows at the next physics step
    ExpectTheMaskOverTheView();
  }

  Resize({kScreenWidth, kScreenHeight});
  Start(false, false);
  FindTarget();
  Miss();
  runtime.StepSeconds(2.5f);  // the missed section back at its colour, the clock at a few seconds
  const GameView before = Seen();
  const std::vector<std::string> playPanels = {"TitleBar", "ToFindPanel", "ScorePanel", "BtnTurnImage"};
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(std::to_string(shape.width) + " x " + std::to_string(shape.height) + " during a game");
    Resize(shape);
    ExpectApartOnTheScreen(playPanels);
    ExpectSplitWithThePictureWhole();
    GameView now = Seen();
    now.score.back() = before.score.back();  // the clock runs on
    EXPECT_EQ(now, before) << "the game goes on as it was";
  }

  // The game goes on after the resizes: the target is found where it is now drawn.
  const std::string target = CodeOfName(ToFind());
  FindTarget();
  EXPECT_NE(SectionColor(target), engine::Color::Clear()) << target << " found on the resized screen";
}

TEST_F(WindowShapes, TheGameOverPanelFitsEveryWindowShape) {
  Start(false, false);
  PlayToTheEnd();
  runtime.StepSeconds(1.0f);
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(std::to_string(shape.width) + " x " + std::to_string(shape.height));
    Resize(shape);
    ExpectApartOnTheScreen({"TitleBar", "GameOverPanel"});
    const Rect panel = ScreenRect(*GameObject::Find("GameOverPanel"));
    for (const char* inside : {"Message", "Stars", "FinalScore", "Found", "BtnReview", "BtnPlayAgain", "BtnMenu"}) {
      const Rect part = ScreenRect(*GameObject::Find(inside));
      EXPECT_TRUE(Inside(part, panel)) << inside << " " << Show(part) << " in " << Show(panel);
    }
    ExpectApartOnTheScreen({"Message", "Stars", "FinalScore", "Found", "BtnReview", "BtnPlayAgain", "BtnMenu"});
  }
}

TEST_F(WindowShapes, AHintedTargetStaysInTheMiddleOfThePictureAfterTheGlide) {
  Start(false, false);
  if (CodeOfName(ToFind()) == "S_BOTH") FindTarget();  // a target on one side only
  const std::string target = CodeOfName(ToFind());
  Miss();
  Miss();
  const bool back = BackShown();
  const GameObject& anchor = *GameObject::Find("Location " + target + (back ? "b" : ""));
  const Rect area = ScreenRect(*GameObject::Find("PictureArea"));
  const auto onScreen = [&anchor] { return engine::Camera::main()->WorldToScreenPoint(anchor.transform().position()).XY(); };
  ASSERT_GT((onScreen() - area.center()).Magnitude(), 10.0f) << "the fixture's target starts off the middle";

  runtime.StepSeconds(3.1f);  // the glide starts 2 s after the miss and lasts 1 s
  EXPECT_NEAR(onScreen().x, area.center().x, kPixel);
  EXPECT_NEAR(onScreen().y, area.center().y, kPixel);
  runtime.StepSeconds(1.5f);
  EXPECT_NEAR(onScreen().x, area.center().x, kPixel) << "no bound of the scroll view pulls the picture back";
  EXPECT_NEAR(onScreen().y, area.center().y, kPixel);
}

TEST_F(WindowShapes, AllLabelsFitThePicturesAreaWithoutOverlappingOnEveryShape) {
  Start(true, false);
  Press("BtnAllLabels");
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(std::to_string(shape.width) + " x " + std::to_string(shape.height));
    Resize(shape);
    runtime.Step();
    const Rect area = ScreenRect(*GameObject::Find("PictureArea"));
    std::vector<Rect> labels;
    for (std::size_t i = 0; i < gc->image1->childCount(); ++i) {
      const GameObject& child = gc->image1->GetChild(i);
      if (!child.activeSelf() || child.name.rfind("Label ", 0) != 0) continue;
      const auto corners = static_cast<const engine::RectTransform&>(child.transform()).GetWorldCorners();
      const engine::Camera& camera = *engine::Camera::main();
      const Vector2 low = camera.WorldToScreenPoint(corners[0]).XY();
      const Vector2 high = camera.WorldToScreenPoint(corners[2]).XY();
      labels.push_back(Rect::MinMax(low.x, low.y, high.x, high.y));
      EXPECT_GE(labels.back().height, 16.0f) << child.name << " keeps a readable size";
      EXPECT_TRUE(Inside(labels.back(), area)) << child.name << " " << Show(labels.back()) << " in " << Show(area);
    }
    ASSERT_EQ(labels.size(), 3u) << "the advanced level's sections on the front";
    for (std::size_t i = 0; i < labels.size(); ++i) {
      for (std::size_t j = i + 1; j < labels.size(); ++j) EXPECT_FALSE(Overlap(labels[i], labels[j])) << i << " and " << j;
    }
  }
}

}  // namespace
}  // namespace quorvex
