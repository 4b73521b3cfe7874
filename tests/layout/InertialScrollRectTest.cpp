#include "LayoutComponentTest.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/testing/InputScript.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "layout/InertialScrollRect.h"

#include <gtest/gtest.h>

namespace quorvex {
namespace {

using layouttest::LayoutComponentTest;
using layouttest::MakeOverlayCanvas;
using layouttest::MakeRect;
using layouttest::RectOf;
using engine::Vector2;

constexpr Vector2 kViewCentre{500, 250};
constexpr Vector2 kStep{0, 10};
constexpr float kTenFramesPerSecond = 0.1f;

// Moves the scroll content once, late in the frame, after the scroll view's own late step.
class LateMover : public engine::Component {
  ENGINE_COMPONENT(LateMover)

 public:
  int ExecutionOrder() const override { return 10; }
  void LateUpdate() override {
    if (engine::RectTransform* rect = content.Get(); rect != nullptr && pending) {
      rect->SetAnchoredPosition(rect->anchoredPosition() + Vector2(0, 50));
      pending = false;
    }
  }
  engine::Ref<engine::RectTransform> content;
  bool pending = false;
};

// A 400 x 300 scroll view in the middle of a 1000 x 500 screen, its content
// 400 x 1200 and free to move anywhere, so bounds never pull on it.
class InertialScrollRectTest : public LayoutComponentTest {
 protected:
  InertialScrollRectTest() {
    SetScreen(1000, 500);
    engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    engine::GameObject& canvas = MakeOverlayCanvas("Canvas");
    engine::GameObject& view = MakeRect("Viewport", &canvas);
    RectOf(view).SetSizeDelta({400, 300});
    view.AddComponent<engine::Image>();
    scroll = &view.AddComponent<InertialScrollRect>();
    scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
    engine::GameObject& contentObject = MakeRect("Content", &view);
    content = &RectOf(contentObject);
    content->SetPivot({0.5f, 1.0f});
    content->SetSizeDelta({400, 1200});
    content->SetAnchoredPosition({0, 150});
    scroll->content = *content;
    Frame();
  }

  void BeginDrag(int pointerId) {
    engine::PointerEventData data(pointerId);
    data.button = pointerId == engine::kPointerIdMouseRight ? engine::PointerEventData::InputButton::Right
                                                            : engine::PointerEventData::InputButton::Left;
    data.position = kViewCentre;
    data.pressPosition = kViewCentre;
    scroll->OnBeginDrag(data);
  }
  void EndDrag(int pointerId) {
    engine::PointerEventData data(pointerId);
    scroll->OnEndDrag(data);
  }
  // Moves the content by `step`, as a drag would, then runs a frame.
  void MoveAndFrame(Vector2 step = kStep) {
    content->SetAnchoredPosition(content->anchoredPosition() + step);
    Frame();
  }
  static float FrameTime() { return engine::Time::Get().unscaledDeltaTime(); }
  // The velocity measured over a frame in which the content moved by `step`.
  static Vector2 Measured(Vector2 step = kStep) { return step / FrameTime(); }
  // One easing step of a mouse drag from `from` towards `measured`.
  static Vector2 Eased(Vector2 from, Vector2 measured) {
    const float t = engine::Mathf::Clamp01(FrameTime() * InertialScrollRect::kMouseVelocityResponse);
    return from + (measured - from) * t;
  }

  InertialScrollRect* scroll = nullptr;
  engine::RectTransform* content = nullptr;
};

TEST_F(InertialScrollRectTest, TouchDragTakesTheMeasuredVelocityAtOnce) {
  BeginDrag(0);
  MoveAndFrame();
  EXPECT_EQ(scroll->velocity(), Measured());
  MoveAndFrame({0, 30});
  EXPECT_EQ(scroll->velocity(), Measured({0, 30}));
  Frame();
  EXPECT_EQ(scroll->velocity(), Vector2(0, 0)) << "a frame without movement";
}

TEST_F(InertialScrollRectTest, RightAndMiddleButtonsCountAsTouches) {
  for (const int pointer : {engine::kPointerIdMouseRight, engine::kPointerIdMouseMiddle}) {
    SCOPED_TRACE(pointer);
    BeginDrag(pointer);
    MoveAndFrame();
    EXPECT_EQ(scroll->velocity(), Measured());
    EndDrag(pointer);
    scroll->StopMovement();
  }
}

TEST_F(InertialScrollRectTest, MouseDragEasesFromTheVelocityTheBaseLeft) {
  BeginDrag(engine::kPointerIdMouseLeft);
  Vector2 expected;
  for (int frame = 0; frame < 3; ++frame) {
    MoveAndFrame();
    // The base scroll view eases its velocity a sixth of the way, then the
    // inertial view a sixth of what is left.
    expected = Eased(Eased(expected, Measured()), Measured());
    EXPECT_FLOAT_EQ(scroll->velocity().y, expected.y) << "frame " << frame;
    EXPECT_LT(scroll->velocity().y, Measured().y);
  }
}

TEST_F(InertialScrollRectTest, MouseDragAtTenFramesPerSecondTakesTheMeasuredVelocity) {
  app.SetFrameSeconds(kTenFramesPerSecond);
  BeginDrag(engine::kPointerIdMouseLeft);
  MoveAndFrame();
  EXPECT_EQ(scroll->velocity(), Measured());
}

TEST_F(InertialScrollRectTest, ZeroFrameTimeKeepsTheVelocityAndStillRecordsThePosition) {
  BeginDrag(0);
  scroll->SetVelocity({7, 7});
  app.SetFrameSeconds(0.0f);
  MoveAndFrame();
  EXPECT_EQ(scroll->velocity(), Vector2(7, 7));
  app.SetFrameSeconds(engine::kTestFrameSeconds);
  Frame();
  EXPECT_EQ(scroll->velocity(), Vector2(0, 0)) << "measured from the position recorded in the zero-time frame";
}

TEST_F(InertialScrollRectTest, WithInertiaOffTheVelocityIsNeverWritten) {
  scroll->inertia = false;
  for (const int pointer : {0, engine::kPointerIdMouseLeft}) {
    SCOPED_TRACE(pointer);
    BeginDrag(pointer);
    scroll->SetVelocity({7, 7});
    MoveAndFrame();
    EXPECT_EQ(scroll->velocity(), Vector2(7, 7));
    EndDrag(pointer);
  }
}

TEST_F(InertialScrollRectTest, EndOfDragAndDisablingReturnToIdle) {
  BeginDrag(0);
  MoveAndFrame();
  EndDrag(0);
  scroll->StopMovement();
  MoveAndFrame();
  EXPECT_EQ(scroll->velocity(), Vector2(0, 0)) << "after the drag's end";

  BeginDrag(0);
  scroll->SetEnabled(false);
  scroll->SetEnabled(true);
  MoveAndFrame();
  EXPECT_EQ(scroll->velocity(), Vector2(0, 0)) << "after being disabled";
}

TEST_F(InertialScrollRectTest, PositionIsRecordedAgainAfterTheLayoutRebuild) {
  auto& mover = engine::GameObject::Create("Mover").AddComponent<LateMover>();
  mover.content = *content;
  BeginDrag(0);
  mover.pending = true;
  Frame();  // the content moves after the scroll view's late step, before the rebuild
  Frame();
  EXPECT_EQ(scroll->velocity(), Vector2(0, 0)) << "the move was recorded at the post-layout stage";
}

// Drags through the event system, with a finger and with the mouse: the
// velocity at the release is the drag's own, and the content glides on.
TEST_F(InertialScrollRectTest, ContentGlidesOnAfterARealDrag) {
  for (const bool touch : {true, false}) {
    SCOPED_TRACE(touch ? "finger" : "mouse");
    engine::InputScript script(app.runtime());
    engine::Input::Get().SetTouchSupported(touch);
    const Vector2 from{500, 150};
    if (touch) {
      script.FingerDown(0, from).NextFrame();
    } else {
      script.MouseMove(from).MouseDown().NextFrame();
    }
    for (int i = 1; i <= 6; ++i) {
      const Vector2 to = from + Vector2(0, 25.0f * static_cast<float>(i));
      if (touch) {
        script.FingerMove(0, to).NextFrame();
      } else {
        script.MouseMove(to).NextFrame();
      }
    }
    while (!script.done()) Frame();
    const Vector2 measured = Measured({0, 25});
    if (touch) {
      EXPECT_EQ(scroll->velocity(), measured);
    } else {
      EXPECT_GT(scroll->velocity().y, 0.0f);
      EXPECT_LT(scroll->velocity().y, measured.y);
    }

    if (touch) {
      script.FingerUp(0).NextFrame();
    } else {
      script.MouseUp().NextFrame();
    }
    while (!script.done()) Frame();
    const float released = content->anchoredPosition().y;
    Frame(10);
    EXPECT_GT(content->anchoredPosition().y, released + 10.0f) << "glides on";
    scroll->StopMovement();
  }
}

}  // namespace
}  // namespace quorvex
