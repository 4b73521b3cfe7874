// App start to first frame, each start in a process of its own: from making
// the runtime and the SDL backend (offscreen, software renderer) through
// StartGame, as the executable starts, to the end of the first drawn frame.
// Budget: under 0.5 s. On the shipped content (which opens on the demo scene
// until a topic is there) and on a generated topic of 150 sections with
// pictures of 1024 x 2048 pixels, whose game scene is then the first scene.
#include "bench/quiz/Budget.h"
#include "bench/quiz/ChildProcess.h"
#include "bench/quiz/GeneratedTopic.h"

#include "app/GameStart.h"
#include "engine/core/Runtime.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/testing/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <vector>

namespace quorvex::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kBudgetSeconds = 0.5;
// After the backend has drawn.
constexpr int kAfterDrawingOrder = 2000;


// Seconds from making the runtime to the end of the first drawn frame.
double StartToFirstFrame(const std::filesystem::path& contentDir) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  engine::TemporaryFolder folder;
  engine::RuntimeOptions options;
  options.configDir = folder.path() / "config";
  options.dataDir = folder.path() / "data";
  options.contentDir = contentDir;
  options.logToStderr = false;

  const auto start = Clock::now();
  Clock::time_point firstFrame;
  engine::Runtime runtime(options);
  runtime.AddFrameHook(engine::FramePhase::Render, kAfterDrawingOrder, [&] {
    firstFrame = Clock::now();
    runtime.RequestQuit();
  });
  {
    engine::SdlBackendOptions backendOptions;
    backendOptions.offscreen = true;
    engine::SdlBackend backend(runtime, backendOptions);
    DesktopPlatform platform(runtime);
    StartGame(runtime);
    backend.Run();
  }
  return std::chrono::duration<double>(firstFrame - start).count();
}

void MeasureStarts(benchmark::State& state, const std::filesystem::path& contentDir) {
  double total = 0.0;
  for (auto _ : state) {
    double seconds = 0.0;
    try {
      seconds = RunInChildProcess([&] { return std::vector<double>{StartToFirstFrame(contentDir)}; }).at(0);
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      return;
    }
    state.SetIterationTime(seconds);
    total += seconds;
  }
  ReportBudget(state, "start_s", total / static_cast<double>(state.iterations()), kBudgetSeconds);
}

void BM_AppStartToFirstFrameShippedContent(benchmark::State& state) { MeasureStarts(state, QUORVEX_CONTENT_DIR); }
BENCHMARK(BM_AppStartToFirstFrameShippedContent)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_AppStartToFirstFrameLargeTopic(benchmark::State& state) { MeasureStarts(state, GeneratedTopic::PhoneSized().contentDir()); }
BENCHMARK(BM_AppStartToFirstFrameLargeTopic)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvex::bench
