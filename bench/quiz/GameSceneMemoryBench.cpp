// Memory of a running game scene of 150 sections on both views, with
// pictures and colour keys of 1024 x 2048 pixels: the resident size
// (VmRSS) and its peak (VmHWM) after the scene has loaded and run 60 frames,
// each measured in a process of its own. Budget: under 200 MB resident.
#include "Budget.h"
#include "ChildProcess.h"
#include "GeneratedTopic.h"
#include "ProcessMemory.h"
#include "GameSession.h"

#include "engine/sdl/SdlBackend.h"
#include "engine/testing/TestRuntime.h"
#include "scenes/GameSceneBuilder.h"

#include <benchmark/benchmark.h>

#include <exception>
#include <vector>

namespace quorvex::bench {
namespace {

constexpr double kBudgetMegabytes = 200.0;
constexpr int kFrames = 60;
constexpr int kHoveredSection = 42;


// `run` loads the scene and runs its frames; answers the resident size before, after, and the peak.
template <class Run>
void MeasureInChild(benchmark::State& state, Run run) {
  const GeneratedTopic& topic = GeneratedTopic::PhoneSized();
  std::vector<double> answer;
  for (auto _ : state) {
    try {
      answer = RunInChildProcess([&] {
        ProcessMemory::ResetPeak();
        const ProcessMemory before = ProcessMemory::Read();
        const ProcessMemory after = run(topic);
        return std::vector<double>{before.residentMegabytes, after.residentMegabytes, after.peakResidentMegabytes};
      });
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      return;
    }
  }
  state.counters["before_load_MB"] = answer[0];
  state.counters["peak_MB"] = answer[2];
  ReportBudget(state, "resident_MB", answer[1], kBudgetMegabytes);
}

// Headless, in study mode with the mouse over a section.
void BM_GameSceneMemoryHeadless(benchmark::State& state) {
  MeasureInChild(state, [](const GeneratedTopic& topic) {
    GameSession session(topic, GameSession::Mode::Study);
    session.MoveMouse(session.ScreenOfSection(kHoveredSection));
    for (int i = 0; i < kFrames; ++i) session.Step();
    return ProcessMemory::Read();
  });
}
BENCHMARK(BM_GameSceneMemoryHeadless)->Iterations(1)->Unit(benchmark::kMillisecond);

// Drawn offscreen at 1280 x 720 by SDL's software renderer, as the game shows it.
void BM_GameSceneMemoryDrawn(benchmark::State& state) {
  MeasureInChild(state, [](const GeneratedTopic& topic) {
    engine::TestRuntimeOptions options;
    options.contentDir = topic.contentDir();
    engine::TestRuntime test(options);
    engine::SdlBackendOptions offscreen;
    offscreen.offscreen = true;
    offscreen.audio = false;
    engine::SdlBackend backend(test.runtime(), offscreen);
    GameSceneBuilder::RegisterTopics(test.runtime().scenes());
    test.runtime().scenes().LoadScene(GeneratedTopic::kSceneName);
    for (int i = 0; i < kFrames; ++i) backend.RunFrame(test.frameSeconds());
    return ProcessMemory::Read();
  });
}
BENCHMARK(BM_GameSceneMemoryDrawn)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvex::bench
