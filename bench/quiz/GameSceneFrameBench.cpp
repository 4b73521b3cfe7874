// One headless frame (Runtime::Step, no backend) of a game scene with 150
// sections on both views, with input on and the mouse over the picture: the
// mouse path runs the interface ray cast and the colour-key hit test in every
// frame; in study mode, and in play mode with a target named and the play
// clock running. Budget: under 0.2 ms.
#include "Budget.h"
#include "GeneratedTopic.h"
#include "GameSession.h"

#include "quiz/Score_PanelViewPresenter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace quorvex::bench {
namespace {

constexpr double kBudgetMilliseconds = 0.2;
// Two sections far apart on the grid.
constexpr int kFirstSection = 42;
constexpr int kSecondSection = 117;


template <class Frame>
void MeasureFrames(benchmark::State& state, Frame frame) {
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) frame();
  const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
  ReportBudget(state, "frame_ms", elapsed.count() / static_cast<double>(state.iterations()), kBudgetMilliseconds);
}

// The mouse rests over one section.
void BM_GameSceneFrameMouseResting(benchmark::State& state) {
  GameSession session(GeneratedTopic::PhoneSized(), GameSession::Mode::Study);
  session.MoveMouse(session.ScreenOfSection(kFirstSection));
  session.Step();
  if (session.TouchedCode() != GeneratedTopic::Code(kFirstSection)) {
    state.SkipWithError("the hit test does not find the section under the mouse");
    return;
  }
  MeasureFrames(state, [&] { session.Step(); });
}
BENCHMARK(BM_GameSceneFrameMouseResting)->Unit(benchmark::kMicrosecond);

// The mouse moves between two sections every frame, so the highlight moves too.
void BM_GameSceneFrameMouseMoving(benchmark::State& state) {
  GameSession session(GeneratedTopic::PhoneSized(), GameSession::Mode::Study);
  const engine::Vector2 points[] = {session.ScreenOfSection(kFirstSection), session.ScreenOfSection(kSecondSection)};
  const std::string codes[] = {GeneratedTopic::Code(kFirstSection), GeneratedTopic::Code(kSecondSection)};
  std::size_t next = 0;
  std::size_t missed = 0;
  MeasureFrames(state, [&] {
    session.MoveMouse(points[next]);
    session.Step();
    if (session.TouchedCode() != codes[next]) ++missed;
    next = 1 - next;
  });
  if (missed != 0) state.SkipWithError("the hit test missed the section under the mouse");
}
BENCHMARK(BM_GameSceneFrameMouseMoving)->Unit(benchmark::kMicrosecond);

// Play mode: a target is named, the clock runs, and the mouse rests over another section.
void BM_GameSceneFramePlaying(benchmark::State& state) {
  GameSession session(GeneratedTopic::PhoneSized(), GameSession::Mode::Play);
  session.MoveMouse(session.ScreenOfSection(kFirstSection));
  session.Step();
  if (session.TouchedCode() != GeneratedTopic::Code(kFirstSection)) {
    state.SkipWithError("the hit test does not find the section under the mouse");
    return;
  }
  const std::string clock = session.controller().score_PanelViewPresenter->timePlayedLabel->text;
  MeasureFrames(state, [&] { session.Step(); });
  if (session.controller().score_PanelViewPresenter->timePlayedLabel->text == clock && state.iterations() > 120) {
    state.SkipWithError("the play clock did not run");
  }
}
BENCHMARK(BM_GameSceneFramePlaying)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvex::bench
