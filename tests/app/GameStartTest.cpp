#include "app/GameStart.h"
#include "engine/core/Runtime.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/testing/LogRecorder.h"
#include "engine/testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvex {
namespace {

constexpr int kFrames = 120;
// Frame hooks of the test run after the backend has drawn.
constexpr int kAfterDrawingOrder = 2000;

TEST(GameStart, TheGameRunsOffscreenAndQuitsCleanly) {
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
  runtime.AddFrameHook(engine::FramePhase::Render, kAfterDrawingOrder, [&] {
    if (++frames == kFrames) runtime.RequestQuit();
  });
  {
    engine::SdlBackendOptions backendOptions;
    backendOptions.offscreen = true;
    engine::SdlBackend backend(runtime, backendOptions);
    DesktopPlatform platform(runtime);
    StartGame(runtime);
    backend.Run();
  }
  EXPECT_EQ(frames, kFrames);
  EXPECT_TRUE(quitRaised);
  EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0u) << ::testing::PrintToString(logs.Messages(engine::LogLevel::Error));
  EXPECT_EQ(logs.Count(engine::LogLevel::Exception), 0u)
      << ::testing::PrintToString(logs.Messages(engine::LogLevel::Exception));
  // A machine without a sound device runs silent, saying so once.
  const auto warnings = logs.Messages(engine::LogLevel::Warning);
  ASSERT_LE(warnings.size(), 1u) << ::testing::PrintToString(warnings);
  for (const std::string& warning : warnings) EXPECT_NE(warning.find("runs silent"), std::string::npos) << warning;
}

}  // namespace
}  // namespace quorvex
