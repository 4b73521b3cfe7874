/*
 * Feeds raw finger, mouse, key and text events into the input service and checks what a game would
 * see frame by frame. Events wait until the next Step, which turns them into state that holds
 * until the step after it. When a press and a release of the same finger, button or key fall
 * between two frames, the later one is put off to the following frame, so that neither is lost.
 * Events queued behind it wait too.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class InputTest : public ::testing::Test {
 protected:
  void Frame() { runtime.Step(kFrame); }

  // Declared first because the two references below are taken from it during construction.
  Runtime runtime;
  Input& input = runtime.GetService<Input>();
  InputEvents& events = input.events();
};

TEST_F(InputTest, TouchGoesThroughItsPhasesFrameByFrame) {
  events.FingerDown(7, {100, 200});
  Frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 7);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(input.GetTouch(0).position, Vector2(100, 200));

  // Two moves within one gap become one: the last position wins, and the delta is measured from
  // the previous frame, (110 - 100, 190 - 200) = (10, -10).
  events.FingerMove(7, {104, 203});
  events.FingerMove(7, {110, 190});
  Frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(input.GetTouch(0).position, Vector2(110, 190));
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2(10, -10));

  // With no new event the finger is still listed, but its phase and delta are worked out afresh
  // and not carried over from the move.
  Frame();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2(0, 0));

  // Lifts one unit away from the last move, to show that the ended touch takes its position from
  // the release.
  events.FingerUp(7, {111, 190});
  Frame();
  ASSERT_EQ(input.touchCount(), 1) << "a touch that ended is still seen in its last frame";
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(input.GetTouch(0).position, Vector2(111, 190));

  Frame();
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, FingerDownAndUpBetweenTwoFramesIsSeenInBoth) {
  // Both events arrive in the same gap. Applied together they would leave no frame in which the
  // finger was down, so the release is held back by one frame.
  events.FingerDown(1, {5, 5});
  events.FingerUp(1, {5, 5});
  Frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  Frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  Frame();
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, SeveralFingersKeepTheOrderTheyWentDownIn) {
  // The higher id goes down first, so the order seen below cannot come from sorting by finger id.
  events.FingerDown(3, {10, 10});
  Frame();
  events.FingerDown(0, {50, 50});
  Frame();
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.GetTouch(0).fingerId, 3);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(input.GetTouch(1).fingerId, 0);
  EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Began);

  // The first frame reports finger 3 as ended and the second drops it, which moves finger 0 from
  // index 1 to index 0. An index is therefore no lasting handle to a finger; the finger id is.
  events.FingerUp(3, {10, 10});
  Frame();
  Frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 0);
  EXPECT_THROW(input.GetTouch(1), std::out_of_range);
  EXPECT_THROW(input.GetTouch(-1), std::out_of_range);
}

TEST_F(InputTest, CanceledTouchIsReportedOnceThenRemoved) {
  events.FingerDown(2, {1, 1});
  Frame();
  events.FingerCancel(2, {1, 1});
  Frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
  Frame();
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, MouseButtonDownAndUpOnlyInTheirFrames) {
  events.MouseMove({320, 240});
  events.MouseButton(kMouseButtonLeft, true);
  Frame();
  EXPECT_EQ(input.mousePosition(), Vector3(320, 240, 0));
  EXPECT_TRUE(input.GetMouseButtonDown(kMouseButtonLeft));
  EXPECT_TRUE(input.GetMouseButton(kMouseButtonLeft));
  EXPECT_FALSE(input.GetMouseButtonUp(kMouseButtonLeft));
  EXPECT_FALSE(input.GetMouseButton(kMouseButtonRight));

  // No event arrives in between: the "down" edge lasts one frame while the held state stays until
  // the release.
  Frame();
  EXPECT_FALSE(input.GetMouseButtonDown(kMouseButtonLeft));
  EXPECT_TRUE(input.GetMouseButton(kMouseButtonLeft));

  events.MouseButton(kMouseButtonLeft, false);
  Frame();
  EXPECT_TRUE(input.GetMouseButtonUp(kMouseButtonLeft));
  EXPECT_FALSE(input.GetMouseButton(kMouseButtonLeft));

  Frame();
  EXPECT_FALSE(input.GetMouseButtonUp(kMouseButtonLeft));
  EXPECT_FALSE(input.GetMouseButtonUp(7)) << "an unknown button is never reported";
}

TEST_F(InputTest, QuickClickBetweenTwoFramesIsSplitAcrossThem) {
  events.MouseButton(kMouseButtonLeft, true);
  events.MouseButton(kMouseButtonLeft, false);
  events.MouseMove({9, 9});  // waits behind the release, keeping the order
  Frame();
  EXPECT_TRUE(input.GetMouseButtonDown(kMouseButtonLeft));
  EXPECT_FALSE(input.GetMouseButtonUp(kMouseButtonLeft));
  // The pointer has not moved yet, because the move was queued behind the put-off release; the
  // next frame applies both.
  EXPECT_EQ(input.mousePosition(), Vector3(0, 0, 0));
  Frame();
  EXPECT_TRUE(input.GetMouseButtonUp(kMouseButtonLeft));
  EXPECT_EQ(input.mousePosition(), Vector3(9, 9, 0));
}

TEST_F(InputTest, KeyDownOnlyInItsFrameAndRepeatsAreIgnored) {
  events.Key(KeyCode::Escape, true);
  Frame();
  EXPECT_TRUE(input.GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(input.GetKey(KeyCode::Escape));
  EXPECT_FALSE(input.GetKeyDown(KeyCode::Return));

  events.Key(KeyCode::Escape, true);  // auto-repeat while held
  Frame();
  EXPECT_FALSE(input.GetKeyDown(KeyCode::Escape));

  // Now the release comes first, so it gets this frame and the press gets the next. Merged into
  // one frame, the key would look held throughout and the second press would go unseen.
  events.Key(KeyCode::Escape, false);
  events.Key(KeyCode::Escape, true);
  Frame();
  EXPECT_FALSE(input.GetKey(KeyCode::Escape));
  Frame();
  EXPECT_TRUE(input.GetKeyDown(KeyCode::Escape)) << "a second press is a new key-down";
}

TEST_F(InputTest, TypedTextBelongsToOneFrame) {
  events.Text("Gr");
  // Two UTF-8 characters of two bytes each. The texts of one frame are joined in order of arrival,
  // with their bytes unchanged.
  events.Text("\xC3\xBC\xC3\x9F");
  Frame();
  EXPECT_EQ(input.inputString(), "Gr\xC3\xBC\xC3\x9F");
  Frame();
  EXPECT_EQ(input.inputString(), "");
}

TEST_F(InputTest, GetFindsTheServiceOfTheCurrentRuntime) {
  EXPECT_EQ(&Input::Get(), &input);
  // This flag does not gate the events: the touch tests above get their touches through with the
  // same kind of runtime.
  EXPECT_FALSE(input.touchSupported());
  EXPECT_TRUE(input.mousePresent());
}

}  // namespace
}  // namespace engine
