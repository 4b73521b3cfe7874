// Loading the game scene of a topic with 150 sections on both views, with
// pictures and colour keys of 1024 x 2048 pixels as a phone game has them:
// from LoadSceneAsync until its operation is done (every texture decoded on
// the loader thread, the scene built and activated), frames running headless
// meanwhile. Budget: under 300 ms. Beside it, the decoding alone and the
// frame after the load, in which the scene's objects start.
#include "Budget.h"
#include "GeneratedTopic.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/services/Screen.h"
#include "engine/testing/TestRuntime.h"
#include "scenes/GameSceneAssets.h"
#include "scenes/GameSceneBuilder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace quorvex::bench {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr double kBudgetMilliseconds = 300.0;
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;
constexpr const char* kEmptySceneName = "Empty";
constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;


engine::TestRuntimeOptions On(const GeneratedTopic& topic) {
  engine::TestRuntimeOptions options;
  options.contentDir = topic.contentDir();
  return options;
}

void BM_GameSceneLoad(benchmark::State& state) {
  engine::TestRuntime test(On(GeneratedTopic::PhoneSized()));
  engine::Runtime& runtime = test.runtime();
  engine::Screen::Get().SetSize(kScreenWidth, kScreenHeight);
  engine::Input::Get().SetTouchSupported(false);
  GameSceneBuilder::RegisterTopics(runtime.scenes());
  runtime.scenes().Register(kEmptySceneName, [](engine::Scene&, const std::shared_ptr<void>&) {});

  double loadTotal = 0.0;
  double startFrameTotal = 0.0;
  for (auto _ : state) {
    // Each load starts from a scene that is almost empty, as from a menu.
    runtime.scenes().LoadScene(kEmptySceneName);
    runtime.Step(test.frameSeconds());

    const auto start = Clock::now();
    const std::shared_ptr<engine::AsyncOperation> load = runtime.scenes().LoadSceneAsync(GeneratedTopic::kSceneName);
    if (!load) {
      state.SkipWithError("the game scene is not registered");
      return;
    }
    while (!load->isDone()) runtime.Step(test.frameSeconds());
    const auto loaded = Clock::now();
    runtime.Step(test.frameSeconds());
    const auto started = Clock::now();

    const double seconds = std::chrono::duration<double>(loaded - start).count();
    state.SetIterationTime(seconds);
    loadTotal += Milliseconds(loaded - start).count();
    startFrameTotal += Milliseconds(started - loaded).count();
  }
  if (test.logs().Count(engine::LogLevel::Error) != 0) state.SkipWithError("the generated topic did not load whole");
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["start_frame_ms"] = startFrameTotal / iterations;
  state.counters["topic_MB"] = static_cast<double>(GeneratedTopic::PhoneSized().TopicBytes()) / kBytesPerMegabyte;
  ReportBudget(state, "load_ms", loadTotal / iterations, kBudgetMilliseconds);
}
BENCHMARK(BM_GameSceneLoad)->UseManualTime()->Unit(benchmark::kMillisecond);

// The loader thread's share: reading topic.json and decoding every picture.
void BM_GameSceneAssetsDecode(benchmark::State& state) {
  engine::TestRuntime test(On(GeneratedTopic::PhoneSized()));
  for (auto _ : state) {
    const std::shared_ptr<GameSceneAssets> assets = GameSceneAssets::Load(GeneratedTopic::PhoneSized().topicDir(), nullptr);
    benchmark::DoNotOptimize(assets.get());
    if (!assets->keysBack2 || assets->overlays.size() != 2u * GeneratedTopic::kSections) {
      state.SkipWithError("the topic's pictures were not all decoded");
      return;
    }
  }
}
BENCHMARK(BM_GameSceneAssetsDecode)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvex::bench
