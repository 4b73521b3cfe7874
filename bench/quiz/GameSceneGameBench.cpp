// A whole play game of the generated topic's 150 targets, run headless
// (Runtime::Step, no backend) and scripted through the mouse: each named
// target is clicked as soon as input is on, and the next name is waited for. Reported as
// frames per second of wall-clock time, and as seconds of game time played
// per second of wall-clock time.
#include "GameSession.h"

#include "engine/core/Time.h"
#include "quiz/Score_PanelViewPresenter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>
#include <string>

namespace quorvex::bench {
namespace {

constexpr char kNamePrefix[] = "Section number ";
// A target that is not found within this many frames stops the run.
constexpr int kFramesPerTargetLimit = 600;

int IndexOfName(const std::string& name) {
  if (name.rfind(kNamePrefix, 0) != 0) throw std::runtime_error("not a generated section's name: " + name);
  return std::stoi(name.substr(sizeof(kNamePrefix) - 1));
}

void BM_WholeScriptedGame(benchmark::State& state) {
  std::int64_t frames = 0;
  double wallSeconds = 0.0;
  float gameSeconds = 0.0f;
  for (auto _ : state) {
    state.PauseTiming();
    GameSession session(GeneratedTopic::PhoneSized(), GameSession::Mode::Play);
    const float start = engine::Time::Get().time();
    state.ResumeTiming();
    const auto began = std::chrono::steady_clock::now();
    int found = 0;
    for (std::string target = session.ToFind(); !target.empty(); ++found) {
      session.Click(session.ScreenOfSection(IndexOfName(target)));
      int waited = 0;
      // The next name slides in, and input is back on once the panel rests again.
      for (; (session.ToFind() == target || !session.ToFindPanelAtRest()) && waited < kFramesPerTargetLimit; ++waited, ++frames) {
        session.Step();
      }
      if (waited == kFramesPerTargetLimit) {
        state.SkipWithError(("target not found: " + target).c_str());
        return;
      }
      target = session.ToFind();
    }
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    gameSeconds += engine::Time::Get().time() - start;
    state.PauseTiming();
    if (found != GeneratedTopic::kSections || session.controller().score_PanelViewPresenter->greenScore != 150.0f) {
      state.SkipWithError("the game did not find every target at once");
      return;
    }
    state.ResumeTiming();
  }
  state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  state.counters["game_seconds"] = static_cast<double>(gameSeconds) / static_cast<double>(state.iterations());
  state.counters["frames_per_second"] = static_cast<double>(frames) / wallSeconds;
  state.counters["game_seconds_per_second"] = static_cast<double>(gameSeconds) / wallSeconds;
}
BENCHMARK(BM_WholeScriptedGame)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvex::bench
