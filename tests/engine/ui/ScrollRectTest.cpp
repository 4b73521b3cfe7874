/*
 * Drives a scroll view with scripted mouse and touch input and checks how its content moves during
 * a drag and after release. The fixture builds a viewport with taller content hung from its top
 * edge, and most tests queue a gesture, run the script and then watch the anchored position and
 * velocity. They cover the decaying glide, the elastic and clamped bounds, holding, stopping and a
 * button inside the content. A derived view writes its callbacks to a log, which shows their order
 * and the pointer ids.
 */
#include "ControlTestSupport.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace engine {
namespace {

using testsupport::ControlTest;
using testsupport::RectOf;

constexpr Vector2 kViewCentre{500, 250};
constexpr Vector2 kViewSize{400, 300};
constexpr Vector2 kContentSize{400, 1200};
// The content's top edge lies on the viewport's top edge at this anchored y,
// and its bottom edge on the viewport's bottom edge at kBottomY.
constexpr float kTopY = 150.0f;
// Here 150 + 1200 - 300 = 1050, so the content has 900 units of travel. Anchored y grows as the
// content moves up towards its end.
constexpr float kBottomY = kTopY + kContentSize.y - kViewSize.y;
constexpr int kGlideFrameLimit = 600;

// A scroll view extended the way a game's scroll view would: each step runs
// the base step first, then writes down what it saw.
class RecordingScrollRect : public ScrollRect {
  ENGINE_COMPONENT(RecordingScrollRect)

 public:
  // Owned by the test, which must set it before the first frame, because the callbacks use it
  // without a null check.
  std::vector<std::string>* log = nullptr;
  // Written over the velocity late in each frame of a drag, when set.
  bool overrideVelocity = false;
  Vector2 dragVelocity;

  void OnBeginDrag(PointerEventData& e) override {
    ScrollRect::OnBeginDrag(e);
    log->push_back("begin " + std::to_string(e.pointerId));
  }
  void OnEndDrag(PointerEventData& e) override {
    ScrollRect::OnEndDrag(e);
    log->push_back("end " + std::to_string(e.pointerId));
  }
  void Rebuild(CanvasUpdate stage) override {
    ScrollRect::Rebuild(stage);
    // Only this stage is logged, so a rebuild that runs through several stages adds one line for
    // it.
    if (stage == CanvasUpdate::PostLayout) log->push_back("post-layout");
  }
  void LateUpdate() override {
    ScrollRect::LateUpdate();
    // This comes after the base step so that it replaces whatever velocity that step left. After
    // release dragging() is false and the glide is left alone.
    if (overrideVelocity && dragging()) SetVelocity(dragVelocity);
    log->push_back("late");
  }
};

class ScrollRectTest : public ControlTest {
 protected:
  template <class ScrollType = ScrollRect>
  ScrollType& MakeScrollView() {
    GameObject& view = MakeElement("Viewport", kViewCentre, kViewSize);
    auto& scroll = view.AddComponent<ScrollType>();
    GameObject& contentObject = MakeRect("Content", &view);
    RectTransform& contentRect = RectOf(contentObject);
    // With the pivot on the content's top edge, the anchored y tells where that edge is, which
    // kTopY and kBottomY rely on.
    contentRect.SetPivot({0.5f, 1.0f});
    contentRect.SetSizeDelta(kContentSize);
    contentRect.SetAnchoredPosition({0.0f, kTopY});
    scroll.content = contentRect;
    content = &contentRect;
    return scroll;
  }

  float contentY() const { return content->anchoredPosition().y; }

  // Runs frames until the glide has stopped; false when it never does.
  bool RunUntilStill(const ScrollRect& scroll) {
    for (int frame = 0; frame < kGlideFrameLimit; ++frame) {
      // Zero velocity alone is not enough, since content outside its bounds may not have started
      // to spring back. The bounds are compared exactly, so the content must come to rest on or
      // inside them.
      if (scroll.velocity() == Vector2::Zero() && contentY() >= kTopY && contentY() <= kBottomY) return true;
      Frame();
    }
    return false;
  }

  RectTransform* content = nullptr;
  std::vector<std::string> log;
};

TEST_F(ScrollRectTest, GlidesOnAfterADragWithDecayingVelocityAndStopsInsideTheBounds) {
  ScrollRect& scroll = MakeScrollView();
  Input::Get().SetTouchSupported(true);
  // The pointer moves up, away from the starting bound, so the content has room to glide without
  // meeting the spring.
  script.Drag(0, {500, 120}, {500, 320}, 4);
  RunScript();
  ASSERT_GT(scroll.velocity().y, 0.0f) << "the content was thrown upwards";
  const float released = contentY();

  // While the content glides inside its bounds, each frame keeps the same share of the velocity.
  const float keptPerFrame = std::pow(ScrollRect::kDefaultDecelerationRate, Time::Get().unscaledDeltaTime());
  float previousVelocity = scroll.velocity().y;
  float previousY = contentY();
  for (int frame = 0; frame < 5; ++frame) {
    Frame();
    EXPECT_NEAR(scroll.velocity().y, previousVelocity * keptPerFrame, 1e-2f * previousVelocity);
    EXPECT_GT(contentY(), previousY);
    previousVelocity = scroll.velocity().y;
    previousY = contentY();
  }
  EXPECT_GT(contentY(), released);
  EXPECT_EQ(scroll.velocity().x, 0.0f);

  ASSERT_TRUE(RunUntilStill(scroll));
  EXPECT_GE(contentY(), kTopY);
  EXPECT_LE(contentY(), kBottomY);
  EXPECT_EQ(content->anchoredPosition().x, 0.0f) << "a vertical throw never moves x";
}

TEST_F(ScrollRectTest, ElasticContentPulledPastItsEndSpringsBack) {
  ScrollRect& scroll = MakeScrollView();
  script.MouseDrag({500, 300}, {500, 100}, 4);  // pulls the top down, past the start
  RunScript();
  EXPECT_LT(contentY(), kTopY);
  // Following the pointer one for one would bring y to 150 - 200 = -50, so staying above that
  // shows the resistance.
  EXPECT_GT(contentY(), kTopY - 200.0f) << "the pull gives way less than the pointer moved";
  ASSERT_TRUE(RunUntilStill(scroll));
  // The comparison is exact: the spring has to land on the bound, not merely come near it.
  EXPECT_EQ(contentY(), kTopY);
}

TEST_F(ScrollRectTest, HeldContentStaysOutOfItsBoundsUntilTheNextDrag) {
  ScrollRect& scroll = MakeScrollView();
  script.MouseDrag({500, 120}, {500, 220}, 4);
  RunScript();
  ASSERT_NE(scroll.velocity(), Vector2::Zero());
  scroll.HoldPositionUntilDrag();
  EXPECT_EQ(scroll.velocity(), Vector2::Zero()) << "holding ends the glide";
  // The content is as wide as the viewport, so x 0 is its only place within the bounds. This
  // position is therefore outside on both axes.
  content->SetAnchoredPosition({40.0f, kTopY - 100.0f});  // past the top and off to the side
  for (int frame = 0; frame < 30; ++frame) Frame();
  EXPECT_EQ(content->anchoredPosition(), Vector2(40.0f, kTopY - 100.0f)) << "no spring pulls it back";

  script.MouseDrag({500, 200}, {500, 210}, 4);  // the learner takes the content again
  RunScript();
  EXPECT_FALSE(scroll.holdingPosition());
  ASSERT_TRUE(RunUntilStill(scroll));
  EXPECT_GE(contentY(), kTopY) << "the bounds hold again";
  EXPECT_NEAR(content->anchoredPosition().x, 0.0f, 1e-3f);
}

TEST_F(ScrollRectTest, ClampedContentNeverLeavesItsBounds) {
  ScrollRect& scroll = MakeScrollView();
  scroll.movementType = ScrollRect::MovementType::Clamped;
  script.MouseDrag({500, 300}, {500, 100}, 4);
  // Frames are run one by one instead of through RunScript, so that the bound is checked during
  // the drag as well as after it.
  for (int frame = 0; frame < 20; ++frame) {
    Frame();
    EXPECT_GE(contentY(), kTopY);
  }
  script.MouseDrag({500, 110}, {500, 390}, 4);  // a hard throw towards the far end
  // Both conditions are needed, because the velocity is also zero before the scripted drag has
  // begun. The pointer covers only 280 of the 900 units, and the glide must bring the content the
  // rest of the way.
  for (int frame = 0; frame < kGlideFrameLimit && !(script.done() && scroll.velocity() == Vector2::Zero()); ++frame) {
    Frame();
    ASSERT_LE(contentY(), kBottomY);
  }
  EXPECT_FLOAT_EQ(contentY(), kBottomY);
}

TEST_F(ScrollRectTest, AxisWithDraggingSwitchedOffStaysPut) {
  ScrollRect& scroll = MakeScrollView();
  scroll.vertical = false;
  script.MouseDrag({500, 120}, {500, 320}, 4);
  RunScript();
  // One more frame would show a glide if the drag had left any velocity behind.
  Frame();
  EXPECT_EQ(content->anchoredPosition(), Vector2(0.0f, kTopY));

  // The same upward movement now scrolls, which shows that the switch was what held the content
  // before.
  scroll.vertical = true;
  script.MouseDrag({500, 120}, {500, 220}, 4);
  RunScript();
  EXPECT_GT(contentY(), kTopY);
}

TEST_F(ScrollRectTest, StopMovementEndsTheGlide) {
  ScrollRect& scroll = MakeScrollView();
  script.MouseDrag({500, 120}, {500, 220}, 4);
  RunScript();
  ASSERT_NE(scroll.velocity(), Vector2::Zero());
  scroll.StopMovement();
  const float stopped = contentY();
  Frame();
  Frame();
  // The content was stopped inside its bounds, so no spring moves it and the position can be
  // compared exactly.
  EXPECT_EQ(contentY(), stopped);
  EXPECT_EQ(scroll.velocity(), Vector2::Zero());
}

TEST_F(ScrollRectTest, ButtonInTheContentClicksOnATapButNotOnADrag) {
  MakeScrollView();
  GameObject& item = MakeRect("Item", &content->gameObject());
  RectOf(item).SetAnchorMin({0.5f, 1.0f});  // placed from the content's top, where its pivot is
  RectOf(item).SetAnchorMax({0.5f, 1.0f});
  Place(item, {500, 300}, {200, 50});
  item.AddComponent<Image>();
  int clicks = 0;
  item.AddComponent<Button>().onClick.AddListener([&clicks] { ++clicks; });

  script.Click({500, 300});
  RunScript();
  EXPECT_EQ(clicks, 1);

  // The tap did not scroll, so the button is still under the pointer when this drag begins on it.
  script.MouseDrag({500, 300}, {500, 200}, 4);
  RunScript();
  EXPECT_EQ(clicks, 1);
  EXPECT_LT(contentY(), kTopY) << "the drag went to the scroll view";
}

TEST_F(ScrollRectTest, DerivedScrollViewSeesDragsWithPointerIdsAndTheRebuildAfterEachLateUpdate) {
  auto& scroll = MakeScrollView<RecordingScrollRect>();
  scroll.log = &log;
  Frame();
  // Stops the test before the index below can wrap round on a log with fewer than two lines.
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2], "late");
  EXPECT_EQ(log.back(), "post-layout");

  log.clear();
  script.MouseDrag({500, 120}, {500, 220}, 2);
  script.MouseDrag({500, 120}, {500, 220}, 2, kMouseButtonRight);
  RunScript();
  Input::Get().SetTouchSupported(true);
  script.Drag(3, {500, 120}, {500, 220}, 2);
  RunScript();
  // How many of these lines there are depends on the number of frames run, so they are dropped and
  // only the drag events are compared.
  std::erase_if(log, [](const std::string& line) { return line == "late" || line == "post-layout"; });
  // The left button reports pointer -1 and the right button -2, while a touch keeps its own finger
  // id, here 3.
  EXPECT_EQ(log, (std::vector<std::string>{"begin -1", "end -1", "begin -2", "end -2", "begin 3", "end 3"}));
}

TEST_F(ScrollRectTest, GlideStartsFromTheVelocityADerivedViewWrote) {
  auto& scroll = MakeScrollView<RecordingScrollRect>();
  scroll.log = &log;
  scroll.overrideVelocity = true;
  scroll.dragVelocity = {0.0f, 600.0f};
  script.MouseDrag({500, 120}, {500, 220}, 12);
  RunScript();
  const float keptPerFrame = std::pow(ScrollRect::kDefaultDecelerationRate, Time::Get().unscaledDeltaTime());
  // One factor of decay is expected, because one frame of gliding has passed by the time the
  // script ends.
  EXPECT_NEAR(scroll.velocity().y, 600.0f * keptPerFrame, 1e-2f);
}

}  // namespace
}  // namespace engine
