/*
 * Checks that Android_BackButtonExit answers the back key by asking Android to move the task to
 * the background, and that one instance stays alive across scenes. The fixture registers two
 * scenes that each create the component and one without it, and installs a fake Android side that
 * records calls. Tests load scenes, press Escape through an input script and read the recorded
 * calls, the number of objects left and the log.
 */
#include "engine/android/AndroidSide.h"
#include "engine/android/fake/FakeAndroidSide.h"
#include "engine/core/GameObject.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/TestRuntime.h"
#include "platform/Android_BackButtonExit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quorvex {
namespace {

using engine::FakeAndroidSide;
using engine::KeyCode;

constexpr const char* kBackKeyObject = "BackKey";

class AndroidBackButtonExitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::AndroidSide::SetCurrent(fake);
    for (const char* scene : {"Start", "Game"}) {
      test.runtime().scenes().Register(scene, [](engine::Scene&, const std::shared_ptr<void>&) {
        engine::GameObject::Create(kBackKeyObject).AddComponent<Android_BackButtonExit>();
      });
    }
    test.runtime().scenes().Register("Empty", [](engine::Scene&, const std::shared_ptr<void>&) {});
  }

  void TearDown() override { engine::AndroidSide::SetCurrent(nullptr); }

  void Load(const char* scene) {
    test.runtime().scenes().LoadScene(scene);
    test.Step();
  }

  void PressBack() {
    // Android's back key is delivered as Escape. The step after the script has ended gives the
    // component one more frame to react to the input.
    script.KeyPress(KeyCode::Escape);
    while (!script.done()) test.Step();
    test.Step();
  }

  int BackKeyObjects() {
    int count = 0;
    test.runtime().ForEachObject([&](engine::GameObject& object) { count += object.name == kBackKeyObject; }, false);
    return count;
  }

  std::vector<std::vector<std::string>> MoveTaskToBackArguments() {
    std::vector<std::vector<std::string>> arguments;
    for (const auto& call : fake->calls()) {
      if (call.operation == FakeAndroidSide::kMoveTaskToBack) arguments.push_back(call.arguments);
    }
    return arguments;
  }

  std::shared_ptr<FakeAndroidSide> fake = std::make_shared<FakeAndroidSide>();
  engine::TestRuntime test;
  // Built from the runtime, so it must be declared after test: members are initialised in the
  // order of declaration.
  engine::InputScript script{test.runtime()};
};

TEST_F(AndroidBackButtonExitTest, BackKeySendsTheTaskToTheBackgroundAndNeverQuits) {
  Load("Start");
  test.Step(3);
  EXPECT_TRUE(MoveTaskToBackArguments().empty());

  PressBack();

  // One press gives one call. The argument true lets Android move the task even when the activity
  // is not its root.
  EXPECT_EQ(MoveTaskToBackArguments(), (std::vector<std::vector<std::string>>{{"true"}}));
  EXPECT_FALSE(test.runtime().quitRequested());
  EXPECT_EQ(fake->unreleased(FakeAndroidSide::HandleKind::PlayerClass), 0);
}

TEST_F(AndroidBackButtonExitTest, FirstInstanceSurvivesSceneChangesAndALaterOneDestroysItsOwnObject) {
  Load("Start");
  Load("Game");  // brings a second component
  // One more frame, so that the second object is gone before the count.
  test.Step();
  EXPECT_EQ(BackKeyObjects(), 1);

  Load("Empty");
  // This scene creates no such object, so the one counted was kept from an earlier scene.
  EXPECT_EQ(BackKeyObjects(), 1);
  PressBack();
  EXPECT_EQ(MoveTaskToBackArguments().size(), 1u) << "exactly one instance answers the key";
}

TEST_F(AndroidBackButtonExitTest, FailureOfTheCallIsLeftToTheEnginesReport) {
  fake->Fail(FakeAndroidSide::kMoveTaskToBack, "java.lang.IllegalStateException", "no task");
  Load("Start");

  PressBack();

  const auto reported = test.logs().Messages(engine::LogLevel::Exception);
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_NE(reported[0].find("java.lang.IllegalStateException: no task"), std::string::npos) << reported[0];
  EXPECT_EQ(BackKeyObjects(), 1);
}

}  // namespace
}  // namespace quorvex
