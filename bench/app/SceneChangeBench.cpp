// A change between the menu "Start" and the game scene of a generated topic
// of 150 sections with pictures of 1024 x 2048 pixels, each way: the time from
// LoadLevel to the end of the first frame drawn with the new scene, less the
// changer's 0.3 s wait before it starts loading. Frames run offscreen with
// their real durations (so the wait takes its 0.3 s), and the overlay is drawn
// throughout. Budget: under 300 ms each way.
#include "bench/quiz/Budget.h"
#include "bench/quiz/GeneratedTopic.h"

#include "app/GameStart.h"
#include "engine/core/GameObject.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/testing/TestRuntime.h"
#include "shell/LevelManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace quorvex::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kBudgetSeconds = 0.3;
// After the backend has drawn.
constexpr int kAfterDrawingOrder = 2000;

// The game started on the generated topic's content, drawn offscreen.
class Game {
 public:
  Game() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::SdlBackendOptions options;
    options.offscreen = true;
    options.audio = false;
    backend_ = std::make_unique<engine::SdlBackend>(test_.runtime(), options);
    test_.runtime().AddFrameHook(engine::FramePhase::Render, kAfterDrawingOrder, [this] {
      if (!drawnAt_ && test_.runtime().scenes().activeSceneName() == awaited_) drawnAt_ = Clock::now();
    });
    StartGame(test_.runtime());
    RunUntil([] { return true; });
  }

  // Changes to `scene`; seconds from LoadLevel to its first drawn frame, less the wait.
  double ChangeTo(const std::string& scene) {
    awaited_ = scene;
    drawnAt_.reset();
    const Clock::time_point start = Clock::now();
    engine::GameObject::FindObjectOfType<LevelManager>()->LoadLevel(scene);
    RunUntil([this] { return drawnAt_.has_value(); });
    const double seconds = std::chrono::duration<double>(*drawnAt_ - start).count();
    // The outgoing changer goes 0.5 s after the new scene came.
    RunUntil([] { return !LevelManager::ChangeUnderWay(); });
    return seconds - static_cast<double>(LevelManager::kWaitBeforeLoadSeconds);
  }

 private:
  template <class Condition>
  void RunUntil(Condition done) {
    Clock::time_point last = Clock::now();
    do {
      const Clock::time_point now = Clock::now();
      backend_->RunFrame(std::chrono::duration<float>(now - last).count());
      last = now;
    } while (!done());
  }

  engine::TestRuntime test_{{GeneratedTopic::PhoneSized().contentDir()}};
  std::unique_ptr<engine::SdlBackend> backend_;
  std::string awaited_;
  std::optional<Clock::time_point> drawnAt_;
};

void MeasureChanges(benchmark::State& state, bool toTheGame) {
  Game game;
  double total = 0.0;
  for (auto _ : state) {
    if (!toTheGame) game.ChangeTo(GeneratedTopic::kSceneName);
    const double seconds = game.ChangeTo(toTheGame ? GeneratedTopic::kSceneName : StartSceneBuilder::kSceneName);
    if (toTheGame) game.ChangeTo(StartSceneBuilder::kSceneName);
    state.SetIterationTime(seconds);
    total += seconds;
  }
  ReportBudget(state, "change_s", total / static_cast<double>(state.iterations()), kBudgetSeconds);
}

void BM_ChangeFromTheMenuToAGameScene(benchmark::State& state) { MeasureChanges(state, true); }
BENCHMARK(BM_ChangeFromTheMenuToAGameScene)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ChangeFromAGameSceneToTheMenu(benchmark::State& state) { MeasureChanges(state, false); }
BENCHMARK(BM_ChangeFromAGameSceneToTheMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace quorvex::bench
