/*
 * Checks the test harness itself: exact frame times, frame counts, temporary folders and restarts.
 * Other tests convert seconds to frames by these rules, so a change here shifts their expected
 * frame numbers.
 */
#include "engine/services/Application.h"
#include "engine/services/Prefs.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(TestRuntime, FramesAreExactlyOneSixtiethOfASecondAsAFloat) {
  TestRuntime app;
  app.Step(3);
  float expected = 0.0f;
  // Added up frame by frame, since the check below is exact and a single multiplication may round
  // differently.
  for (int i = 0; i < 3; ++i) expected += 1.0f / 60.0f;
  EXPECT_EQ(app.runtime().time().frameCount(), 3);
  EXPECT_EQ(app.runtime().time().deltaTime(), 1.0f / 60.0f);
  EXPECT_EQ(app.runtime().time().time(), expected);

  app.SetFrameSeconds(0.1f);
  app.Step();
  EXPECT_EQ(app.runtime().time().deltaTime(), 0.1f);
}

TEST(TestRuntime, StepSecondsRunsTheWholeFramesOfThatTime) {
  TestRuntime app;
  EXPECT_EQ(app.StepSeconds(0.5f), 30);
  // 0.51 s is 30.6 frames, and 31 are run. Together with the 30 before and none after, that makes
  // 61.
  EXPECT_EQ(app.StepSeconds(0.51f), 31);
  EXPECT_EQ(app.StepSeconds(0.0f), 0);
  EXPECT_EQ(app.runtime().time().frameCount(), 61);
}

TEST(TestRuntime, EachRuntimeHasFreshFoldersThatAreRemovedAfterwards) {
  std::filesystem::path firstConfig;
  std::filesystem::path firstData;
  {
    TestRuntime app;
    firstConfig = app.configDir();
    firstData = app.dataDir();
    EXPECT_EQ(app.runtime().GetService<Prefs>().filePath().parent_path(), firstConfig);
    EXPECT_EQ(app.runtime().GetService<Application>().persistentDataPath(), firstData);
    app.runtime().GetService<Prefs>().SetInt("soundsON", 1);
    // Saving puts a real file in the folder, so the removal has to cope with one that is not
    // empty.
    ASSERT_TRUE(app.runtime().GetService<Prefs>().Save());
  }
  EXPECT_FALSE(std::filesystem::exists(firstConfig));
  EXPECT_FALSE(std::filesystem::exists(firstData));

  TestRuntime next;
  EXPECT_NE(next.configDir(), firstConfig);
  // The value saved by the first runtime must not leak into the next.
  EXPECT_FALSE(next.runtime().GetService<Prefs>().HasKey("soundsON"));
}

TEST(TestRuntime, RestartKeepsTheFoldersAndStartsAFreshRuntime) {
  TestRuntime app;
  int quits = 0;
  app.runtime().quitting().AddListener([&quits] { ++quits; });
  app.Step(5);
  const std::filesystem::path config = app.configDir();

  app.Restart();
  // A normal restart raises quitting on the old runtime before the new one takes over.
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(app.configDir(), config);
  EXPECT_EQ(app.runtime().time().frameCount(), 0);
  EXPECT_EQ(&Runtime::Current(), &app.runtime());

  app.Restart(TestRuntime::RestartMode::AfterCrash);
  EXPECT_EQ(quits, 1);
}

}  // namespace
}  // namespace engine
