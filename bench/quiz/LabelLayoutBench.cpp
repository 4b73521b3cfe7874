// A frame of a shipped topic's game scene with every label shown while the
// learner pinches: the zoom moves a little every frame, so the labels are laid
// out again in each one. The cell on a square tablet in German is the hardest
// layout the content has (about 20 long names round a small picture); the
// skeleton on a landscape phone is the common case.
#include "Budget.h"

#include "catalogue/MyConstants.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/services/Localization.h"
#include "engine/services/Screen.h"
#include "engine/testing/TestRuntime.h"
#include "quiz/GameController.h"
#include "quiz/GameSceneNames.h"
#include "scenes/GameSceneBuilder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace quorvex::bench {
namespace {

// A frame at 60 frames a second.
constexpr double kFrameBudgetMilliseconds = 1000.0 / 60.0;
constexpr float kZoomStep = 0.002f;

struct View {
  const char* scene;
  const char* language;
  int width;
  int height;
};

void BM_LabelsFollowAPinch(benchmark::State& state, View view) {
  engine::TestRuntime test;
  engine::Runtime& runtime = test.runtime();
  engine::Screen::Get().SetSize(view.width, view.height);
  engine::Input::Get().SetTouchSupported(false);
  if (!engine::Localization::Get().SetLanguage(view.language)) {
    state.SkipWithError("no such language");
    return;
  }
  GameSceneBuilder::RegisterTopics(runtime.scenes());
  if (!runtime.scenes().IsRegistered(view.scene)) {
    state.SkipWithError("the build's content folder holds no such topic");
    return;
  }
  runtime.scenes().LoadScene(view.scene);
  runtime.Step(test.frameSeconds());
  auto* game = engine::GameObject::FindObjectOfType<GameController>();
  engine::GameObject* zoomed = engine::GameObject::Find(GameSceneNames::kScrollPanel);
  if (game == nullptr || zoomed == nullptr) {
    state.SkipWithError("the scene has no controller or no zoomable panel");
    return;
  }
  game->StartGame(true);
  game->ShowAllLabels();
  for (int i = 0; i < 120; ++i) runtime.Step(test.frameSeconds());

  const engine::Vector3 base = zoomed->transform().localScale();
  int frame = 0;
  double total = 0.0;
  for (auto _ : state) {
    const float zoom = 1.0f + kZoomStep * static_cast<float>(frame++ % 2);
    zoomed->transform().SetLocalScale(base * zoom);
    const auto start = std::chrono::steady_clock::now();
    runtime.Step(test.frameSeconds());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    total += seconds * 1000.0;
  }
  ReportBudget(state, "frame_ms", total / static_cast<double>(state.iterations()), kFrameBudgetMilliseconds);
}
BENCHMARK_CAPTURE(BM_LabelsFollowAPinch, CellSquareTabletGerman, View{"Human_Cells", "German", 1024, 1024})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LabelsFollowAPinch, SkeletonLandscapePhoneEnglish, View{"Skeletal_System_Girl", "English", 1280, 720})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvex::bench
