#include "GameControllerTestAccess.h"
#include "QuizTestSupport.h"

#include "engine/input/Input.h"
#include "engine/testing/InputScript.h"

#include <gtest/gtest.h>

namespace quorvex {
namespace {

using Access = GameControllerTestAccess;
using testsupport::QuizBoard;

std::string MarkedCode(const GameController& gc) {
  const Section* marked = Access::Marked(gc);
  return marked ? marked->code : "";
}

// A board in play with input on, on a touch device or with a mouse.
class PointerInput : public testing::Test {
 protected:
  explicit PointerInput(bool touch = true) {
    testsupport::WriteBoardSections(content);
    engine::Input::Get().SetTouchSupported(touch);
    engine::Input::Get().SetMousePresent(true);
    board = std::make_unique<QuizBoard>(runtime);
    gc().StartGame(false);
    runtime.StepSeconds(GameController::kStartInputDelaySeconds);
  }
  GameController& gc() { return board->controller(); }
  int SelectionCount() { return Access::SelectionCount(gc()); }
  const Access::HandedSelection& LastSelection() { return Access::LastSelection(gc()); }
  void Frame() { runtime.Step(); }

  testsupport::QuizContent content;
  engine::TestRuntime runtime{{content.dir()}};
  engine::InputScript script{runtime.runtime()};
  std::unique_ptr<QuizBoard> board;
};

class TapRecogniser : public PointerInput {};

TEST_F(TapRecogniser, LoneFingerHighlightsAtTouchDownAndSelectsAtItsStartPointWhenLifted) {
  const engine::Vector2 start = QuizBoard::PointOnA();
  script.FingerDown(0, start);
  Frame();
  EXPECT_EQ(MarkedCode(gc()), "A");
  EXPECT_EQ(Access::TouchPositionStart(gc()), start);

  script.FingerMove(0, start + engine::Vector2{12.0f, 16.0f});  // exactly 20 pixels
  Frame();
  EXPECT_EQ(MarkedCode(gc()), "A") << "a move of exactly 20 pixels keeps the highlight";
  script.FingerMove(0, QuizBoard::PointOnB());  // onto another section: the highlight does not follow
  Frame();
  EXPECT_EQ(MarkedCode(gc()), "") << "further than 20 pixels drops it";

  script.FingerUp(0);
  Frame();  // the lift is listed in this frame, the touch is gone in the next
  EXPECT_EQ(SelectionCount(), 0);
  Frame();
  ASSERT_EQ(SelectionCount(), 1);
  EXPECT_EQ(LastSelection().position, (engine::Vector3{start.x, start.y, 0.0f})) << "the start point, not the lift point";
  EXPECT_EQ(LastSelection().markedCode, "") << "the dropped highlight selects nothing";
}

TEST_F(TapRecogniser, AMoveOfTwentyPixelsStillSelectsTheHighlight) {
  const engine::Vector2 start = QuizBoard::PointOnA();
  script.FingerDown(0, start).NextFrame().FingerMove(0, start + engine::Vector2{-20.0f, 0.0f}).NextFrame().FingerUp(0);
  runtime.Step(4);
  ASSERT_EQ(SelectionCount(), 1);
  EXPECT_EQ(LastSelection().markedCode, "A");
  EXPECT_EQ(MarkedCode(gc()), "") << "the selection uses the highlight up";
  runtime.StepSeconds(0.5f);
  EXPECT_EQ(QuizBoard::ImageColor("A"), Section::COLOR_MARKED) << "the selection itself does not recolour";
}

TEST_F(TapRecogniser, TheMoveIsMeasuredWithEachSquareRoundedBeforeTheSum) {
  // dx² and dy² each rounded to single precision sum to a distance just above
  // 20; a fused multiply-add of the x term would make it exactly 20.
  const engine::Vector2 start = QuizBoard::PointOnA();
  script.FingerDown(0, start).NextFrame().FingerMove(0, start + engine::Vector2{12.0048828125f, 15.996337890625f});
  runtime.Step(2);
  EXPECT_EQ(MarkedCode(gc()), "") << "a move of a little more than 20 pixels drops the highlight";
}

TEST_F(TapRecogniser, SecondFingerDropsTheHighlightAndTheLiftSelectsNothing) {
  script.FingerDown(0, QuizBoard::PointOnA());
  Frame();
  ASSERT_EQ(MarkedCode(gc()), "A");
  script.FingerDown(1, QuizBoard::PointOnB());
  Frame();
  EXPECT_EQ(MarkedCode(gc()), "");
  script.FingerUp(1);
  Frame();
  Frame();  // one finger left, after two: no new highlight
  EXPECT_EQ(MarkedCode(gc()), "");
  script.FingerMove(0, QuizBoard::PointOnB());
  Frame();
  EXPECT_EQ(MarkedCode(gc()), "") << "while any finger stays down no new highlight comes";
  script.FingerUp(0);
  runtime.Step(3);
  ASSERT_EQ(SelectionCount(), 1) << "the last finger lifts from a count of one";
  EXPECT_EQ(LastSelection().markedCode, "");

  script.FingerDown(0, QuizBoard::PointOnA()).FingerDown(1, QuizBoard::PointOnB());
  Frame();
  script.FingerUp(0).FingerUp(1);
  runtime.Step(3);
  EXPECT_EQ(SelectionCount(), 1) << "two fingers lifting in one frame select nothing";
}

TEST_F(TapRecogniser, FingerOnAnInterfaceElementHighlightsNothingAndKeepsTheStartPoint) {
  // An element on the interface layer over section A, and one on the default layer over B.
  testsupport::MakeInterfaceElement(QuizBoard::PointOnA(), {20.0f, 20.0f}, engine::kLayerUI);
  testsupport::MakeInterfaceElement(QuizBoard::PointOnB(), {20.0f, 20.0f}, engine::kLayerDefault);
  Access::SetLayerUI(gc(), engine::kLayerUI);
  Frame();

  const engine::Vector2 earlier = QuizBoard::PointOnB();
  script.Tap(earlier);
  runtime.Step(3);
  ASSERT_EQ(SelectionCount(), 1);
  EXPECT_EQ(LastSelection().markedCode, "B") << "an element off the interface layer does not shield the picture";

  script.FingerDown(0, QuizBoard::PointOnA());
  Frame();
  EXPECT_EQ(MarkedCode(gc()), "");
  EXPECT_EQ(Access::TouchPositionStart(gc()), earlier);
  script.FingerUp(0);
  runtime.Step(2);
  ASSERT_EQ(SelectionCount(), 2);
  EXPECT_EQ(LastSelection().position, (engine::Vector3{earlier.x, earlier.y, 0.0f}))
      << "the lift hands on the start point of the earlier touch";
  EXPECT_EQ(LastSelection().markedCode, "");
}

TEST_F(TapRecogniser, NothingIsHighlightedOffTheBoardOrOverAColourThatIsNoKey) {
  for (const engine::Vector2 point : {QuizBoard::PointOffBoard(), QuizBoard::PointOnNoKey()}) {
    script.FingerDown(0, point);
    Frame();
    EXPECT_EQ(MarkedCode(gc()), "");
    script.FingerUp(0);
    runtime.Step(2);
  }
  ASSERT_EQ(SelectionCount(), 2);
  EXPECT_EQ(LastSelection().markedCode, "");
}

TEST_F(TapRecogniser, NoHighlightWhileATargetBlinksButTheLiftIsHandedOn) {
  Access::SetWaitForBlinking(gc(), true);
  script.Tap(QuizBoard::PointOnA());
  runtime.Step(3);
  EXPECT_EQ(MarkedCode(gc()), "");
  ASSERT_EQ(SelectionCount(), 1);
  EXPECT_EQ(LastSelection().position.x, QuizBoard::PointOnA().x);
}

TEST_F(TapRecogniser, TouchDeviceIgnoresTheMouse) {
  script.Click(QuizBoard::PointOnA());
  runtime.Step(3);
  EXPECT_EQ(MarkedCode(gc()), "");
  EXPECT_EQ(SelectionCount(), 0);
}

TEST_F(TapRecogniser, DisabledSectionIsNeverHighlighted) {
  Access::Find(gc(), "A")->MarkSectionDisabled(false);
  script.FingerDown(0, QuizBoard::PointOnA());
  Frame();
  EXPECT_EQ(MarkedCode(gc()), "");
}

TEST_F(TapRecogniser, GateTurnsInputOffWithoutResettingTheRecogniser) {
  script.FingerDown(0, QuizBoard::PointOnA());
  Frame();
  ASSERT_EQ(Access::TouchCountPrev(gc()), 1);
  EXPECT_FALSE(gc().disablePinch);

  Access::SetDisableTouches(gc(), true);
  script.FingerUp(0);
  runtime.Step(3);
  EXPECT_TRUE(gc().disablePinch);
  EXPECT_EQ(Access::TouchCountPrev(gc()), 1) << "the recogniser does not run while input is off";
  EXPECT_EQ(SelectionCount(), 0);

  Access::SetDisableTouches(gc(), false);
  Frame();
  EXPECT_FALSE(gc().disablePinch);
  EXPECT_EQ(SelectionCount(), 1) << "the count falls from one to none at the next frame with input on";
}

TEST(InputStart, StartGameTurnsInputOnHalfASecondLaterWithTheLevelsTextures) {
  testsupport::QuizContent content;
  testsupport::WriteBoardSections(content);
  engine::TestRuntime runtime{{content.dir()}};
  engine::Input::Get().SetTouchSupported(true);
  QuizBoard board(runtime);
  engine::InputScript script(runtime.runtime());
  GameController& gc = board.controller();
  EXPECT_TRUE(gc.disablePinch);

  gc.StartGame(false);
  EXPECT_EQ(Access::CurrentLevel(gc), 2) << "without a basic-level toggle that is on, the advanced level";
  EXPECT_EQ(Access::FrontTexture(gc), gc.colorsTextureFrontL2.get());
  runtime.StepSeconds(0.45f);
  EXPECT_FALSE(Access::GameStarted(gc));
  script.FingerDown(0, QuizBoard::PointOnA());
  runtime.Step();
  EXPECT_EQ(Access::Marked(gc), nullptr);
  EXPECT_TRUE(gc.disablePinch);
  script.FingerUp(0);
  runtime.StepSeconds(0.1f);
  EXPECT_TRUE(Access::GameStarted(gc));
  EXPECT_FALSE(gc.disablePinch);
  script.FingerDown(0, QuizBoard::PointOnA());
  runtime.Step();
  ASSERT_NE(Access::Marked(gc), nullptr);
  EXPECT_EQ(Access::Marked(gc)->code, "A");
}

class MousePath : public PointerInput {
 protected:
  MousePath() : PointerInput(false) {}
};

TEST_F(MousePath, HoverHighlightsEveryFrameAndReleaseSelectsAtThePointer) {
  script.MouseMove(QuizBoard::PointOnA());
  Frame();
  EXPECT_EQ(MarkedCode(gc()), "A");
  script.MouseMove(QuizBoard::PointOnA() + engine::Vector2{3.0f, 0.0f});
  Frame();
  EXPECT_EQ(MarkedCode(gc()), "A") << "moving within a section keeps the highlight";
  script.MouseMove(QuizBoard::PointOnB());
  Frame();
  EXPECT_EQ(MarkedCode(gc()), "B") << "another section takes the highlight";
  runtime.StepSeconds(0.5f);
  EXPECT_EQ(QuizBoard::ImageColor("A"), engine::Color::Clear()) << "the dropped one fades back to its base colour";
  EXPECT_EQ(QuizBoard::ImageColor("B"), Section::COLOR_MARKED);

  script.MouseDown();
  Frame();
  EXPECT_EQ(SelectionCount(), 0);
  script.MouseUp();
  Frame();
  ASSERT_EQ(SelectionCount(), 1);
  EXPECT_EQ(LastSelection().position, (engine::Vector3{QuizBoard::PointOnB().x, QuizBoard::PointOnB().y, 0.0f}));
  EXPECT_EQ(LastSelection().markedCode, "B");

  script.MouseMove(QuizBoard::PointOffBoard());
  Frame();
  EXPECT_EQ(MarkedCode(gc()), "");
}

TEST_F(MousePath, ReleaseOverAnInterfaceElementDropsTheHighlightAndSelectsNothing) {
  const engine::Vector2 button = QuizBoard::PointOnA() + engine::Vector2{0.0f, 10.0f};
  testsupport::MakeInterfaceElement(button, {6.0f, 6.0f}, engine::kLayerUI);
  Access::SetLayerUI(gc(), engine::kLayerUI);
  script.MouseMove(QuizBoard::PointOnA());
  Frame();
  ASSERT_EQ(MarkedCode(gc()), "A");
  script.MouseMove(button).MouseDown();
  Frame();
  EXPECT_EQ(MarkedCode(gc()), "");
  script.MouseUp();
  Frame();
  EXPECT_EQ(SelectionCount(), 0);
}

TEST_F(MousePath, FoundSectionsAreHighlightedAgainOnlyInStudyOrReview) {
  Access::Find(gc(), "A")->isMarked = true;
  script.MouseMove(QuizBoard::PointOnA());
  Frame();
  EXPECT_EQ(MarkedCode(gc()), "") << "play mode: a section found earlier is not highlighted";

  gc().StartGame(true);
  script.MouseMove(QuizBoard::PointOnA() + engine::Vector2{1.0f, 0.0f});
  Frame();
  EXPECT_EQ(MarkedCode(gc()), "A") << "study mode";
}

TEST_F(MousePath, MovingOffThePickLeavesItHighlighted) {
  gc().StartGame(true);
  Section* a = Access::Find(gc(), "A");
  script.MouseMove(QuizBoard::PointOnA());
  Frame();
  ASSERT_EQ(MarkedCode(gc()), "A");
  a->isMarked = true;
  Access::SetPick(gc(), a);
  script.MouseMove(QuizBoard::PointOffBoard());
  Frame();
  EXPECT_EQ(MarkedCode(gc()), "");
  runtime.StepSeconds(0.5f);
  EXPECT_EQ(QuizBoard::ImageColor("A"), Section::COLOR_MARKED);
}

}  // namespace
}  // namespace quorvex
