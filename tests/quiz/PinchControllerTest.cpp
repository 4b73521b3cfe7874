/*
 * Drives the pinch controller with scripted fingers and checks the panel's scale, position and
 * rectangle and the scroll view's drag flags. Build makes a picture of a chosen size, and Spread
 * turns a midpoint and a finger distance into touches, one frame per call. The distance between
 * the fingers sets the zoom and their midpoint sets the pan, so a test can change one and hold the
 * other. The first two-finger frame gives the base for both, which is why gestures here need at
 * least two calls.
 */
#include "QuizTestSupport.h"

#include "engine/input/Input.h"
#include "engine/testing/InputScript.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/world/SpriteRenderer.h"
#include "quiz/PinchController.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quorvex {
namespace {

using engine::Vector2;
using engine::Vector3;

// The camera of the test support (64 screen pixels per world unit, a view of
// 20 × 10 units), a scroll view tagged "ScrollView", and "ScrollPanel" with
// the pinch controller above a picture `pictureUnits` large.
class Pinch : public testing::Test {
 protected:
  // Call this once at the start of a test, because the object pointers are null until then. The
  // picture's size decides how far it can be panned: 30 x 15 units exceed the 20 x 10 view, while
  // 10 x 5 units fit inside it.
  void Build(Vector2 pictureUnits) {
    engine::Input::Get().SetTouchSupported(true);
    testsupport::MakeCamera();
    engine::GameObject& view = engine::GameObject::CreateWith<engine::RectTransform>("ScrollView");
    view.tag = "ScrollView";
    scrollRect = &view.AddComponent<engine::ScrollRect>();
    panel = &engine::GameObject::CreateWith<engine::RectTransform>("ScrollPanel");
    engine::GameObject& picture = engine::GameObject::Create("BaseImage", panel);
    auto& renderer = picture.AddComponent<engine::SpriteRenderer>();
    constexpr float kPixelsPerUnit = 10.0f;
    // The texture has ten pixels per unit and the sprite is created with the same ratio, so 30 x
    // 15 units become 300 x 150 pixels and are drawn 30 x 15 units large again.
    auto texture = std::make_shared<engine::Texture>(static_cast<int>(pictureUnits.x * kPixelsPerUnit),
                                                     static_cast<int>(pictureUnits.y * kPixelsPerUnit));
    renderer.sprite = engine::Sprite::Create(texture, {0.5f, 0.5f}, kPixelsPerUnit);
    engine::GameObject& controllerObject = engine::GameObject::Create("GameController");
    controllerObject.SetActive(false);  // its flag is set by the test
    gc = &controllerObject.AddComponent<GameController>();
    pinch = &panel->AddComponent<PinchController>();
    pinch->baseImage = renderer;
    pinch->gc = gc;
    runtime.Step();
  }
  // Both fingers in one frame: down the first time, moved afterwards.
  void Fingers(Vector2 first, Vector2 second) {
    // Both events are queued before the single step, so the controller sees the two fingers change
    // in the same frame and not one after the other.
    if (!down_) {
      script.FingerDown(0, first).FingerDown(1, second);
      down_ = true;
    } else {
      script.FingerMove(0, first).FingerMove(1, second);
    }
    runtime.Step();
  }
  // Two fingers `distance` pixels apart about a screen point.
  void Spread(Vector2 center, float distance) {
    Fingers(center - Vector2{distance * 0.5f, 0.0f}, center + Vector2{distance * 0.5f, 0.0f});
  }
  void LiftAll() {
    script.FingerUp(0).FingerUp(1);
    // Two frames are needed: one reports the lifted touches, the next has no touches left.
    // Clearing down_ makes the next call of Fingers start a new gesture instead of moving fingers
    // that are gone.
    runtime.Step(2);
    down_ = false;
  }
  // Reading x is enough, since the first zoom test checks that x and y scale alike and z stays 1.
  float Zoom() const { return panel->transform().localScale().x; }
  Vector3 Position() const { return panel->transform().position(); }
  Vector2 RectSize() const { return static_cast<engine::RectTransform&>(panel->transform()).rect().size(); }

  static constexpr Vector2 kCenter{640.0f, 320.0f};  // the world origin
  engine::TestRuntime runtime;
  engine::InputScript script{runtime.runtime()};
  engine::ScrollRect* scrollRect = nullptr;
  engine::GameObject* panel = nullptr;
  GameController* gc = nullptr;
  PinchController* pinch = nullptr;

 private:
  bool down_ = false;
};

TEST_F(Pinch, SpreadingToTwiceTheDistanceDoublesTheZoomWithinItsLimits) {
  Build({30.0f, 15.0f});
  Spread(kCenter, 200.0f);
  EXPECT_EQ(Zoom(), 1.0f) << "the first frame of two fingers only takes the base";
  Spread(kCenter, 400.0f);
  EXPECT_EQ(Zoom(), 2.0f);
  EXPECT_EQ(panel->transform().localScale(), (Vector3{2.0f, 2.0f, 1.0f}));
  EXPECT_EQ(Position(), Vector3{}) << "a pinch about the world origin does not move the picture";
  Spread(kCenter, 1200.0f);
  EXPECT_EQ(Zoom(), 6.0f);
  // The ratio 3280 / 1200 would take the zoom from 6 to 16.4, so this reaches the upper limit of
  // 8. The following 20 pixels ask for far less than the lower limit of 0.8.
  Spread(kCenter, 3280.0f);
  EXPECT_EQ(Zoom(), 8.0f);
  Spread(kCenter, 20.0f);
  EXPECT_EQ(Zoom(), 0.8f);
}

TEST_F(Pinch, PinchAboutAPointOffTheCentreKeepsThatPointUnderTheFingers) {
  Build({30.0f, 15.0f});
  const Vector2 midpoint{768.0f, 384.0f};  // world (2, 1)
  const Vector3 before = panel->transform().InverseTransformPoint({2.0f, 1.0f, 0.0f});
  Spread(midpoint, 200.0f);
  Spread(midpoint, 400.0f);
  EXPECT_EQ(Zoom(), 2.0f);
  // The point lies at (2, 1) in the panel, and at zoom 2 it would be drawn at (4, 2), so the panel
  // must shift by (-2, -1) to bring it back under the fingers.
  EXPECT_EQ(Position(), (Vector3{-2.0f, -1.0f, 0.0f}));
  EXPECT_EQ(panel->transform().InverseTransformPoint({2.0f, 1.0f, 0.0f}), before);
}

TEST_F(Pinch, TwoFingerPanStopsAtThePicturesBounds) {
  Build({30.0f, 15.0f});
  Spread(kCenter, 200.0f);
  Spread(kCenter + Vector2{128.0f, 64.0f}, 200.0f);
  EXPECT_EQ(Position(), (Vector3{2.0f, 1.0f, 0.0f}));
  // The distance stays 200, so this is a pure pan. It asks for 1280 / 64 = 20 units right and 10
  // down, but the limits are (30 - 20) / 2 = 5 and (15 - 10) / 2 = 2.5.
  Spread(kCenter + Vector2{1280.0f, -640.0f}, 200.0f);
  EXPECT_EQ(Position(), (Vector3{5.0f, -2.5f, 0.0f})) << "half of what the picture exceeds the view by";
}

TEST_F(Pinch, APictureNoLargerThanTheScreenStaysCentred) {
  Build({10.0f, 5.0f});
  Spread(kCenter, 200.0f);
  Spread(kCenter + Vector2{128.0f, 64.0f}, 200.0f);
  EXPECT_EQ(Position(), Vector3{});
  EXPECT_EQ(RectSize(), (Vector2{20.0f, 10.0f})) << "the rectangle is never smaller than the screen";
}

TEST_F(Pinch, TheRectangleIsThePicturesSizeAtZoomOne) {
  Build({30.0f, 15.0f});
  EXPECT_EQ(RectSize(), (Vector2{30.0f, 15.0f}));
  Spread(kCenter, 200.0f);
  // At zoom 2 the picture is drawn 60 x 30 units large, and dividing by the zoom gives 30 x 15
  // again. Without the division the rectangle would grow with the zoom twice.
  Spread(kCenter, 400.0f);
  runtime.Step();
  EXPECT_EQ(RectSize(), (Vector2{30.0f, 15.0f})) << "the drawn size divided by the zoom";
}

TEST_F(Pinch, TheFingerLeftOfAGesturePansWithoutAJump) {
  Build({30.0f, 15.0f});
  Spread(kCenter, 200.0f);
  Spread(kCenter, 200.0f);
  script.FingerUp(1);
  runtime.Step(2);  // the lift, then one finger: the position is taken again
  // The remaining finger is 100 pixels left of the old midpoint. Panning on from that midpoint
  // would throw the picture 100 / 64 = 1.56 units to the left.
  EXPECT_EQ(Position(), Vector3{});
  EXPECT_FALSE(scrollRect->horizontal);
  // The finger went down at x = 640 - 100, so this moves it by 64 pixels, which is one world unit.
  script.FingerMove(0, kCenter + Vector2{-100.0f + 64.0f, 0.0f});
  runtime.Step();
  EXPECT_EQ(Position(), (Vector3{1.0f, 0.0f, 0.0f}));
}

TEST_F(Pinch, ScrollDraggingIsOffWhileTwoOrMoreFingersAreDown) {
  Build({30.0f, 15.0f});
  Spread(kCenter, 200.0f);
  EXPECT_FALSE(scrollRect->horizontal);
  EXPECT_FALSE(scrollRect->vertical);
  LiftAll();
  EXPECT_TRUE(scrollRect->horizontal);
  EXPECT_TRUE(scrollRect->vertical);

  script.FingerDown(0, kCenter);
  runtime.Step();
  script.FingerMove(0, kCenter + Vector2{64.0f, 0.0f});
  runtime.Step();
  EXPECT_EQ(Position(), Vector3{}) << "a lone finger is the scroll view's";
  script.FingerUp(0);
  runtime.Step(2);

  script.FingerDown(0, {500.0f, 320.0f}).FingerDown(1, {600.0f, 320.0f}).FingerDown(2, {700.0f, 320.0f});
  runtime.Step();
  // The first two fingers go from 100 to 300 pixels apart, so a controller that looked at just
  // those two would zoom to 3.
  script.FingerMove(0, {300.0f, 320.0f}).FingerMove(1, {600.0f, 320.0f}).FingerMove(2, {900.0f, 320.0f});
  runtime.Step();
  EXPECT_FALSE(scrollRect->horizontal);
  EXPECT_EQ(Zoom(), 1.0f) << "three fingers neither zoom nor pan";
}

TEST_F(Pinch, TwoFingersOnOnePixelSkipTheZoomInsteadOfDividingByZero) {
  Build({30.0f, 15.0f});
  // A distance of zero as the base would make the next ratio 200 / 0, which is infinite and would
  // spoil scale and position for good.
  Fingers(kCenter, kCenter);
  Spread(kCenter, 200.0f);
  EXPECT_EQ(Zoom(), 1.0f);
  EXPECT_TRUE(std::isfinite(Position().x));
  Spread(kCenter, 400.0f);
  EXPECT_EQ(Zoom(), 2.0f) << "the skipped step took the new distance as its base";
}

TEST_F(Pinch, NothingHappensWhileTheControllersInputIsOff) {
  Build({30.0f, 15.0f});
  // The flag keeps this value because the controller object is inactive and does not update it
  // each frame.
  gc->disablePinch = true;
  Spread(kCenter, 200.0f);
  Spread(kCenter, 400.0f);
  EXPECT_EQ(Zoom(), 1.0f);
  EXPECT_TRUE(scrollRect->horizontal);
}

TEST_F(Pinch, CenterMapGlidesThePointToTheOriginTwoSecondsLaterOverOneSecond) {
  Build({30.0f, 15.0f});
  pinch->CenterMap({3.0f, 1.0f});
  // The glide runs from 2 s to 3 s. The checks fall at 1.9 s, a little after 2.5 s and a little
  // after 3.05 s, so they see it before the start, under way and finished. The target (-3, -1)
  // lies within the pan limits of 5 and 2.5.
  runtime.StepSeconds(1.9f);
  EXPECT_EQ(Position(), Vector3{});
  Spread(kCenter, 200.0f);
  Spread(kCenter, 400.0f);
  EXPECT_EQ(Zoom(), 1.0f) << "no zoom while the glide is pending";
  runtime.StepSeconds(0.6f);
  EXPECT_LT(Position().x, 0.0f);
  EXPECT_GT(Position().x, -3.0f);
  runtime.StepSeconds(0.55f);
  EXPECT_EQ(Position(), (Vector3{-3.0f, -1.0f, 0.0f}));
  // The fingers have been down since before the glide, so they are lifted first and the zoom is
  // measured with a new gesture.
  LiftAll();
  Spread(kCenter, 200.0f);
  Spread(kCenter, 400.0f);
  EXPECT_EQ(Zoom(), 2.0f) << "touch handling is back after the glide";
}

}  // namespace
}  // namespace quorvex
