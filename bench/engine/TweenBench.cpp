#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"

#include <benchmark/benchmark.h>

#include <string>

namespace engine {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// Long enough that no tween finishes while the benchmark runs.
constexpr float kTweenSeconds = 1.0e7f;

RuntimeOptions QuietOptions() {
  RuntimeOptions options;
  options.logToStderr = false;
  return options;
}

// One frame's step of the tween manager over a number of running tweens, each
// moving its own object.
void BM_AdvanceRunningTweensOneFrame(benchmark::State& state) {
  Runtime runtime(QuietOptions());
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    Transform& transform = GameObject::Create("object " + std::to_string(i)).transform();
    DOLocalMove(transform, {100.0f, 50.0f, 0.0f}, kTweenSeconds);
  }
  runtime.Step(kFrameSeconds);  // the tweens start
  TweenManager& tweens = TweenManager::Get();
  for (auto _ : state) {
    tweens.Update(kFrameSeconds, kFrameSeconds);
  }
  state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_AdvanceRunningTweensOneFrame)->Arg(1000);

}  // namespace
}  // namespace engine
