// App start to the first drawn frame of the menu "Start" with every topic's
// entry, each start in a process of its own: from making the runtime and the
// SDL backend (offscreen, software renderer) through StartGame, as the
// executable starts, to the end of the first drawn frame. Budget: under
// 0.3 s. On the shipped content and on one that also holds a generated topic
// of 150 sections with pictures of 1024 x 2048 pixels (its entry available).
#include "bench/quiz/Budget.h"
#include "bench/quiz/ChildProcess.h"
#include "bench/quiz/GeneratedTopic.h"

#include "app/GameStart.h"
#include "catalogue/GameIds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/testing/TemporaryFolder.h"
#include "scenes/TopicMenuBuilder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace quorvex::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kBudgetSeconds = 0.3;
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
  std::size_t entries = 0;
  engine::Runtime runtime(options);
  runtime.AddFrameHook(engine::FramePhase::Render, kAfterDrawingOrder, [&] {
    firstFrame = Clock::now();
    if (const engine::GameObject* grid = engine::GameObject::Find(TopicMenuBuilder::kMenuContentName)) entries = grid->childCount();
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
  if (entries != static_cast<std::size_t>(kGameIdCount)) throw std::runtime_error("the first frame is not the full menu");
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

void BM_AppStartToFirstFrameOfTheMenu(benchmark::State& state) { MeasureStarts(state, QUORVEX_CONTENT_DIR); }
BENCHMARK(BM_AppStartToFirstFrameOfTheMenu)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_AppStartToFirstFrameOfTheMenuWithALargeTopic(benchmark::State& state) {
  MeasureStarts(state, GeneratedTopic::PhoneSized().contentDir());
}
BENCHMARK(BM_AppStartToFirstFrameOfTheMenuWithALargeTopic)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvex::bench
