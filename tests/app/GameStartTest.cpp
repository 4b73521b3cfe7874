/*
 * Plays the game offscreen from start to quit in fresh folders and then checks what the run left
 * behind. A render hook counts the frames and notes the active scene, so the checks after the loop
 * compare values taken while the game was still running. The recorder listens before the backend
 * and the game are created, so messages from their start are counted too.
 */
#include "app/GameStart.h"
#include "catalogue/MyConstants.h"
#include "engine/core/Runtime.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/testing/LogRecorder.h"
#include "engine/testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace quorvex {
namespace {

constexpr int kFrames = 120;
// Frame hooks of the test run after the backend has drawn.
constexpr int kAfterDrawingOrder = 2000;

TEST(GameStart, TheGameOpensOnTheMenuRunsOffscreenAndQuitsCleanly) {
  engine::TemporaryFolder folder;
  engine::RuntimeOptions options;
  options.configDir = folder.path() / "config";
  options.dataDir = folder.path() / "data";
  options.logToStderr = false;
  engine::Runtime runtime(options);
  engine::LogRecorder logs(runtime.log());
  bool quitRaised = false;
  runtime.quitting().AddListener([&quitRaised] { quitRaised = true; });
  int frames = 0;
  std::string opened;
  runtime.AddFrameHook(engine::FramePhase::Render, kAfterDrawingOrder, [&] {
    // Testing for equality makes the request go out once. Any frame drawn after it would raise the
    // count to 121 and fail the check on frames below.
    if (++frames == kFrames) {
      opened = runtime.scenes().activeSceneName();
      runtime.RequestQuit();
    }
  });
  {
    // The inner scope destroys the platform and then the backend before the checks, while the
    // runtime and the recorder live on.
    engine::SdlBackendOptions backendOptions;
    backendOptions.offscreen = true;
    engine::SdlBackend backend(runtime, backendOptions);
    DesktopPlatform platform(runtime);
    StartGame(runtime);
    backend.Run();
  }
  EXPECT_EQ(frames, kFrames);
  EXPECT_TRUE(quitRaised);
  EXPECT_EQ(opened, kFirstSceneName);
  EXPECT_TRUE(std::filesystem::is_regular_file(options.dataDir / MyConstants::PP_USERS_FILE_NAME)) << "the players file";
  EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0u) << ::testing::PrintToString(logs.Messages(engine::LogLevel::Error));
  EXPECT_EQ(logs.Count(engine::LogLevel::Exception), 0u)
      << ::testing::PrintToString(logs.Messages(engine::LogLevel::Exception));
  // A machine without a sound device runs silent, saying so once; content
  // still to come (sounds, pictures) is named, one line each.
  const auto warnings = logs.Messages(engine::LogLevel::Warning);
  int silent = 0;
  for (const std::string& warning : warnings) {
    silent += warning.find("runs silent") != std::string::npos ? 1 : 0;
    const bool missingContent = warning.starts_with("SceneSounds: no sound file") || warning.starts_with("Start: no ");
    EXPECT_TRUE(missingContent || warning.find("runs silent") != std::string::npos) << warning;
  }
  EXPECT_LE(silent, 1);
}

}  // namespace
}  // namespace quorvex
