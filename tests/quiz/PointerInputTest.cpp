/*
 * Tests how touches and the mouse become highlights and selections on a small board with section A
 * on the left and B on the right. Scripted input goes in through the engine, and the results are
 * read as the marked section, the played sounds, the effect's position and the to-find text. Most
 * fixtures run in study mode, where a selection shows the picked name. The play mode ones must
 * first read which name is asked for, since it may be either. Input stays off for half a second
 * after a start and during a name's slide, so the tests step past those times before they touch
 * again.
 */
#include "GameControllerTestAccess.h"
#include "QuizTestSupport.h"
#include "StateColors.h"

#include "engine/input/Input.h"
#include "engine/testing/InputScript.h"
#include "engine/world/Camera.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorvex {
namespace {

using Access = GameControllerTestAccess;
using testsupport::QuizBoard;

using testsupport::kMarked;
// A pick slides its name into the to-find panel in twice 0.2 s; input is off meanwhile.
constexpr float kPickSlideSeconds = 0.45f;

// An empty string stands for no marked section, so a test can compare codes without handling a
// null pointer.
std::string MarkedCode(const GameController& gc) {
  const Section* marked = Access::Marked(gc);
  return marked ? marked->code : "";
}

// The effects are placed in world units while the script works in screen pixels, so expected
// effect positions have to pass through the same camera. The depth can be 0 because an
// orthographic camera gives the same x and y at any depth.
engine::Vector2 WorldOf(engine::Vector2 screen) {
  return engine::Camera::main()->ScreenToWorldPoint({screen.x, screen.y, 0.0f}).XY();
}

// A board with input on, in study mode, where every selection of a
// highlighted section picks it: the "found" sound, the correct effect at the
// point handed on, and the section's name in the to-find panel.
class PointerInput : public testing::Test {
 protected:
  // The content is written and the devices are set before the board is built, because the board's
  // constructor already runs a frame. A mouse is present even with touch on, so that the touch
  // tests can show it is ignored. The last step waits out the delay after which StartGame turns
  // input on.
  explicit PointerInput(bool touch = true) {
    testsupport::WriteBoardSections(content);
    engine::Input::Get().SetTouchSupported(touch);
    engine::Input::Get().SetMousePresent(true);
    board = std::make_unique<QuizBoard>(runtime);
    gc().StartGame(true);
    runtime.StepSeconds(GameController::kStartInputDelaySeconds);
  }
  GameController& gc() { return board->controller(); }
  void Frame() { runtime.Step(); }
  // How many selections picked a section so far.
  long Picks() {
    const auto sounds = testsupport::PlayedSounds(runtime);
    return std::count(sounds.begin(), sounds.end(), "found");
  }
  // The name of the last pick, once it has slid in.
  std::string PickedName() {
    runtime.StepSeconds(kPickSlideSeconds);
    return board->ToFindText();
  }

  // The order of these members matters: the runtime takes its directory from content, and the
  // script takes the runtime. Destruction runs the other way round, so the board goes before the
  // runtime it was built in.
  testsupport::QuizContent content;
  engine::TestRuntime runtime{{content.dir()}};
  engine::InputScript script{runtime.runtime()};
  std::unique_ptr<QuizBoard> board;
};

class TapRecogniser : public PointerInput {};

TEST_F(TapRecogniser, LoneFingerHighlightsAtTouchDownAndADroppedHighlightSelectsNothing) {
  const engine::Vector2 start = QuizBoard::PointOnA();
  script.FingerDown(0, start);
  Frame();
  EXPECT_EQ(MarkedCode(gc()), "A");

  // The sides 12 and 16 give 144 + 256 = 400, whose root is exactly 20 without any rounding.
  script.FingerMove(0, start + engine::Vector2{12.0f, 16.0f});  // exactly 20 pixels
  Frame();
  EXPECT_EQ(MarkedCode(gc()), "A") << "a move of exactly 20 pixels keeps the highlight";
  script.FingerMove(0, QuizBoard::PointOnB());  // onto another section: the highlight does not follow
  Frame();
  EXPECT_EQ(MarkedCode(gc()), "") << "further than 20 pixels drops it";

  script.FingerUp(0);
  runtime.Step(3);
  EXPECT_EQ(Picks(), 0);
  EXPECT_EQ(PickedName(), "") << "the dropped highlight selects nothing";
}

TEST_F(TapRecogniser, ALiftAfterAMoveOfTwentyPixelsSelectsAtTheStartPoint) {
  const engine::Vector2 start = QuizBoard::PointOnA();
  // The lift is 20 pixels away, or 20 / 64 = 0.3125 world units, which is enough for the effect's
  // position to tell the start point from the lift point.
  const engine::Vector2 lift = start + engine::Vector2{-20.0f, 0.0f};
  script.FingerDown(0, start).NextFrame().FingerMove(0, lift).NextFrame().FingerUp(0);
  runtime.Step(2);
  EXPECT_EQ(Picks(), 0) << "the lift is listed in this frame, the touch is gone in the next";
  runtime.Step(2);
  ASSERT_EQ(Picks(), 1);
  EXPECT_EQ(MarkedCode(gc()), "") << "the selection uses the highlight up";
  EXPECT_EQ(QuizBoard::EffectPosition("EffectCorrect"), WorldOf(start)) << "the start point, not the lift point";
  EXPECT_EQ(PickedName(), "Alpha");
  EXPECT_EQ(QuizBoard::ImageColor("A"), kMarked) << "the pick stays highlighted";
}

TEST_F(TapRecogniser, TheMoveIsMeasuredWithEachSquareRoundedBeforeTheSum) {
  // dx² and dy² each rounded to single precision sum to a distance just above
  // 20; a fused multiply-add of the x term would make it exactly 20.
  const engine::Vector2 start = QuizBoard::PointOnA();
  // The squares are about 144.11721 and 255.88283. Rounded one by one they add up to about
  // 400.00006 in single precision, whose root is the next value above 20.
  script.FingerDown(0, start).NextFrame().FingerMove(0, start + engine::Vector2{12.0048828125f, 15.996337890625f});
  runtime.Step(2);
  EXPECT_EQ(MarkedCode(gc()), "") << "a move of a little more than 20 pixels drops the highlight";
}

// A highlight needs a finger that lands with no other finger down. Going from two fingers to one
// must not count as such a landing, or the end of every pinch would mark a section and select it
// on the last lift.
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
  EXPECT_EQ(Picks(), 0) << "the last finger lifts from a count of one, with no highlight";

  // Here the count goes from none to two and back to none, so the recogniser never sees a lone
  // finger.
  script.FingerDown(0, QuizBoard::PointOnA()).FingerDown(1, QuizBoard::PointOnB());
  Frame();
  script.FingerUp(0).FingerUp(1);
  runtime.Step(3);
  EXPECT_EQ(Picks(), 0) << "two fingers lifting in one frame select nothing";
  EXPECT_EQ(PickedName(), "");
}

// The tap on B comes first for two reasons: it shows that only the layer decides about shielding,
// and it leaves a known start point behind. The shielded touch on A must then leave that point
// unchanged.
TEST_F(TapRecogniser, FingerOnAnInterfaceElementHighlightsNothingAndKeepsTheStartPoint) {
  // An element on the interface layer over section A, and one on the default layer over B.
  testsupport::MakeInterfaceElement(QuizBoard::PointOnA(), {20.0f, 20.0f}, engine::kLayerUI);
  testsupport::MakeInterfaceElement(QuizBoard::PointOnB(), {20.0f, 20.0f}, engine::kLayerDefault);
  Access::SetLayerUI(gc(), engine::kLayerUI);
  Frame();

  const engine::Vector2 earlier = QuizBoard::PointOnB();
  script.Tap(earlier);
  runtime.Step(3);
  EXPECT_EQ(PickedName(), "Beta") << "an element off the interface layer does not shield the picture";

  script.FingerDown(0, QuizBoard::PointOnA());
  Frame();
  EXPECT_EQ(MarkedCode(gc()), "");
  EXPECT_EQ(Access::TouchPositionStart(gc()), earlier) << "the lift will hand on the earlier touch's start point";
  script.FingerUp(0);
  runtime.Step(2);
  // The one pick is the earlier tap on B. The stale start point does no harm because a lift
  // without a highlight does not select.
  EXPECT_EQ(Picks(), 1) << "without a highlight that lift picks nothing";
}

TEST_F(TapRecogniser, NothingIsHighlightedOffTheBoardOrOverAColourThatIsNoKey) {
  // The two points fail in different ways: one misses the board altogether, the other hits it at a
  // pixel whose colour belongs to no section.
  for (const engine::Vector2 point : {QuizBoard::PointOffBoard(), QuizBoard::PointOnNoKey()}) {
    script.FingerDown(0, point);
    Frame();
    EXPECT_EQ(MarkedCode(gc()), "");
    script.FingerUp(0);
    runtime.Step(2);
  }
  EXPECT_EQ(Picks(), 0);
}

TEST_F(TapRecogniser, TouchDeviceIgnoresTheMouse) {
  script.Click(QuizBoard::PointOnA());
  runtime.Step(3);
  EXPECT_EQ(MarkedCode(gc()), "");
  EXPECT_EQ(Picks(), 0);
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

  // With input off the recogniser keeps its last count of one and its highlight. The lift
  // therefore goes unseen until input is back, when the count drops to none and the selection on A
  // is made late.
  Access::SetDisableTouches(gc(), true);
  script.FingerUp(0);
  runtime.Step(3);
  EXPECT_TRUE(gc().disablePinch);
  EXPECT_EQ(Access::TouchCountPrev(gc()), 1) << "the recogniser does not run while input is off";
  EXPECT_EQ(Picks(), 0);

  Access::SetDisableTouches(gc(), false);
  Frame();
  EXPECT_FALSE(gc().disablePinch);
  EXPECT_EQ(Picks(), 1) << "the count falls from one to none at the next frame with input on";
  EXPECT_EQ(PickedName(), "Alpha");
}

// Play on the board: the target is whichever of A and B is named; two misses
// on the other one make the target blink.
class BlinkingTarget : public testing::Test {
 protected:
  // The first name may be Alpha or Beta, so target and other are worked out from the panel text.
  // Each miss gets three frames, because a lift takes effect a frame after it is reported. After
  // the second miss the name stays and its section blinks.
  BlinkingTarget() {
    testsupport::WriteBoardSections(content);
    engine::Input::Get().SetTouchSupported(true);
    board = std::make_unique<QuizBoard>(runtime);
    board->controller().StartGame(false);
    runtime.StepSeconds(0.65f);  // input on, the first name slid in
    target = board->ToFindText() == "Alpha" ? QuizBoard::PointOnA() : QuizBoard::PointOnB();
    other = board->ToFindText() == "Alpha" ? QuizBoard::PointOnB() : QuizBoard::PointOnA();
    for (int miss = 0; miss < 2; ++miss) {
      script.Tap(other);
      runtime.Step(3);
    }
  }
  long Count(const std::string& sound) {
    const auto sounds = testsupport::PlayedSounds(runtime);
    return std::count(sounds.begin(), sounds.end(), sound);
  }

  testsupport::QuizContent content;
  engine::TestRuntime runtime{{content.dir()}};
  engine::InputScript script{runtime.runtime()};
  std::unique_ptr<QuizBoard> board;
  engine::Vector2 target;
  engine::Vector2 other;
};

TEST_F(BlinkingTarget, AFingerHighlightsNothingAndItsLiftTestsWhereItWentDown) {
  ASSERT_EQ(Count("not_found"), 2);
  script.FingerDown(0, target);
  runtime.Step();
  EXPECT_EQ(MarkedCode(board->controller()), "") << "no highlight while the target blinks";
  // The finger slides off the target before it lifts: its start point is what counts.
  script.FingerMove(0, other).NextFrame().FingerUp(0);
  runtime.Step(3);
  EXPECT_EQ(Count("wrong"), 1) << "the blinking target tapped";
  EXPECT_EQ(QuizBoard::EffectPosition("EffectCorrect"), WorldOf(target));
}

// Covers the gap between StartGame and the first accepted touch. At 0.45 s a finger on A marks
// nothing, and once the 0.5 s have passed the same touch marks it.
TEST(InputStart, StartGameTurnsInputOnHalfASecondLaterWithTheLevelsTextures) {
  testsupport::QuizContent content;
  testsupport::WriteBoardSections(content);
  engine::TestRuntime runtime{{content.dir()}};
  engine::Input::Get().SetTouchSupported(true);
  QuizBoard board(runtime);
  engine::InputScript script(runtime.runtime());
  GameController& gc = board.controller();
  EXPECT_TRUE(gc.disablePinch);

  gc.StartGame(true);
  EXPECT_EQ(Access::CurrentLevel(gc), 2) << "without a basic-level toggle that is on, the advanced level";
  // Both levels' textures hold the same pixels, so the pointers are compared to see which one was
  // chosen.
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

// Turning touch support off before the board is built sends the controller down its mouse branch.
// The rest of the setup is shared with the touch tests.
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
  // The fade takes time, so the colour of A is checked after half a second and not in the frame
  // that marks B.
  runtime.StepSeconds(0.5f);
  EXPECT_EQ(QuizBoard::ImageColor("A"), engine::Color::Clear()) << "the dropped one fades back to its base colour";
  EXPECT_EQ(QuizBoard::ImageColor("B"), kMarked);

  script.MouseDown();
  Frame();
  // Pressing the button selects nothing. The pick comes with the release, in the same frame,
  // unlike a finger's lift.
  EXPECT_EQ(Picks(), 0);
  script.MouseUp();
  Frame();
  ASSERT_EQ(Picks(), 1);
  EXPECT_EQ(QuizBoard::EffectPosition("EffectCorrect"), WorldOf(QuizBoard::PointOnB()));
  EXPECT_EQ(PickedName(), "Beta");

  script.MouseMove(QuizBoard::PointOffBoard());
  Frame();
  EXPECT_EQ(MarkedCode(gc()), "");
}

TEST_F(MousePath, ReleaseOverAnInterfaceElementDropsTheHighlightAndSelectsNothing) {
  // The element is 6 pixels high and centred 10 pixels above the point, so it covers 7 to 13
  // pixels above it. The point itself stays free, and the pointer can highlight A before it moves
  // onto the element.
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
  EXPECT_EQ(Picks(), 0);
}

TEST_F(MousePath, MovingOffThePickLeavesItHighlighted) {
  script.Click(QuizBoard::PointOnA());
  runtime.Step(3);
  ASSERT_EQ(PickedName(), "Alpha");
  script.MouseMove(QuizBoard::PointOffBoard());
  Frame();
  // The pick has used the highlight up, so leaving the section finds none to drop, and the picked
  // image must keep its marked colour beyond the time a fade would take.
  EXPECT_EQ(MarkedCode(gc()), "");
  runtime.StepSeconds(0.5f);
  EXPECT_EQ(QuizBoard::ImageColor("A"), kMarked);
}

// Unlike PointerInput this does not start a game, so the test can choose play mode and switch to
// review itself.
class PlayMousePath : public testing::Test {
 protected:
  PlayMousePath() {
    testsupport::WriteBoardSections(content);
    engine::Input::Get().SetTouchSupported(false);
    engine::Input::Get().SetMousePresent(true);
    board = std::make_unique<QuizBoard>(runtime);
  }
  testsupport::QuizContent content;
  engine::TestRuntime runtime{{content.dir()}};
  engine::InputScript script{runtime.runtime()};
  std::unique_ptr<QuizBoard> board;
};

TEST_F(PlayMousePath, FoundSectionsAreHighlightedAgainOnlyInStudyOrReview) {
  GameController& gc = board->controller();
  gc.StartGame(false);
  runtime.StepSeconds(0.65f);
  const bool alpha = board->ToFindText() == "Alpha";
  const engine::Vector2 found = alpha ? QuizBoard::PointOnA() : QuizBoard::PointOnB();
  script.Click(found);
  runtime.StepSeconds(0.7f);
  // isMarked records that the section has been found. It is separate from the section now
  // highlighted, which MarkedCode reports.
  ASSERT_TRUE(Access::Find(gc, alpha ? "A" : "B")->isMarked) << "found";
  // The pointer moves by one pixel and later by two, so it is a new position each time but stays
  // within the same section.
  script.MouseMove(found + engine::Vector2{1.0f, 0.0f});
  runtime.Step();
  EXPECT_EQ(MarkedCode(gc), "") << "play mode: a section found earlier is not highlighted";

  gc.ReviewMode();
  script.MouseMove(found + engine::Vector2{2.0f, 0.0f});
  runtime.Step();
  EXPECT_EQ(MarkedCode(gc), alpha ? "A" : "B") << "review";
}

}  // namespace
}  // namespace quorvex
