/*
 * Writes input ahead of time through an InputScript and steps frames that play it back, reading
 * the outcome from the Input service. The script keeps its own place in time, so one call can fill
 * several coming frames, and done() tells when all of them have been played.
 */
#include "engine/testing/InputScript.h"

#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class InputScriptTest : public ::testing::Test {
 protected:
  void Frame() { runtime.Step(kFrame); }

  // Must stay the first member: the script is built on it and Input::Get() looks in the current
  // runtime. Members are destroyed in reverse, so the script also goes first.
  Runtime runtime;
  InputScript script{runtime};
  Input& input = Input::Get();
};

TEST_F(InputScriptTest, TapIsDownInOneFrameAndUpInTheNext) {
  script.Tap({40, 60}, 2);
  EXPECT_EQ(script.framesLeft(), 2u);
  Frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(input.GetTouch(0).fingerId, 2);
  Frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(input.GetTouch(0).position, Vector2(40, 60));
  EXPECT_TRUE(script.done());
  Frame();
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputScriptTest, DragMovesEvenlyAndLiftsWhereItEnded) {
  // Three steps take five frames: one for the press, three moves of (30/3, 60/3) = (10, 20), and
  // one for the lift at the last point.
  script.Drag(0, {0, 0}, {30, 60}, 3);
  std::vector<Vector2> positions;
  while (!script.done()) {
    Frame();
    positions.push_back(input.GetTouch(0).position);
  }
  EXPECT_EQ(positions, (std::vector<Vector2>{{0, 0}, {10, 20}, {20, 40}, {30, 60}, {30, 60}}));
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputScriptTest, WritingWaitsForTheFramesAhead) {
  // Skips two frames, so the key goes down in the third.
  script.NextFrame(2).KeyDown(KeyCode::Escape);
  Frame();
  Frame();
  EXPECT_FALSE(input.GetKeyDown(KeyCode::Escape));
  Frame();
  EXPECT_TRUE(input.GetKeyDown(KeyCode::Escape));
}

TEST_F(InputScriptTest, ClickPressesAndReleasesAtThePoint) {
  script.Click({5, 6}, kMouseButtonRight);
  Frame();
  EXPECT_EQ(input.mousePosition(), Vector3(5, 6, 0));
  EXPECT_TRUE(input.GetMouseButtonDown(kMouseButtonRight));
  Frame();
  EXPECT_TRUE(input.GetMouseButtonUp(kMouseButtonRight));
}

TEST(InputScriptLifetimeTest, ScriptEndingBeforeItsRuntimeLeavesTheFramesRunning) {
  Runtime runtime;
  // Held by pointer so that it can be destroyed before the runtime while its press is still
  // waiting to be played.
  auto script = std::make_unique<InputScript>(runtime);
  script->FingerDown(0, {1, 1});
  script.reset();
  runtime.Step(kFrame);
  EXPECT_EQ(Input::Get().touchCount(), 0) << "a script that is gone feeds nothing";
}

}  // namespace
}  // namespace engine
