// The colour-key hit test, screen point to section, on a board of 150
// sections: its time per call and its heap allocations per call, counted by
// replacing the global allocation functions of this program (AllocationCounter).
#include "AllocationCounter.h"
#include "tests/quiz/GameControllerTestAccess.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/services/Screen.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

namespace quorvex {
namespace {

using Access = GameControllerTestAccess;

constexpr int kSections = 150;
constexpr int kColumns = 15;
constexpr int kBlockPixels = 40;
constexpr int kKeyWidth = kColumns * kBlockPixels;                        // 600
constexpr int kKeyHeight = (kSections / kColumns) * kBlockPixels;         // 400
constexpr float kKeyPixelsPerUnit = 25.0f;

engine::Color32 KeyColor(int index) {
  return {static_cast<std::uint8_t>(10 + index), static_cast<std::uint8_t>(200 - index), 77, 255};
}

// A game scene's board: camera, picture collider, a front root and a
// colour-key texture of 150 blocks, each a section of the table.
struct Board {
  Board() : runtime(Quiet()) {
    engine::Screen::Get().SetSize(1280, 720);
    engine::GameObject& camera = engine::GameObject::Create("Main Camera");
    camera.tag = "MainCamera";
    camera.transform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    camera.AddComponent<engine::Camera>().orthographicSize = 5.0f;
    engine::GameObject& scrollPanel = engine::GameObject::Create("ScrollPanel");
    engine::GameObject& picture = engine::GameObject::Create("BaseImage", &scrollPanel);
    picture.AddComponent<engine::BoxCollider2D>().size = {kKeyWidth / kKeyPixelsPerUnit, kKeyHeight / kKeyPixelsPerUnit};
    engine::GameObject& root = engine::GameObject::Create("Image1", &scrollPanel);
    engine::GameObject& holder = engine::GameObject::Create("GameController");
    holder.SetActive(false);
    controller = &holder.AddComponent<GameController>();
    controller->image1 = root;

    auto keys = std::make_shared<engine::Texture>(kKeyWidth, kKeyHeight);
    for (int i = 0; i < kSections; ++i) {
      const int x0 = (i % kColumns) * kBlockPixels;
      const int y0 = (i / kColumns) * kBlockPixels;
      for (int y = y0; y < y0 + kBlockPixels; ++y) {
        for (int x = x0; x < x0 + kBlockPixels; ++x) keys->SetPixel32(x, y, KeyColor(i));
      }
      Access::Sections(*controller).Add(Access::ColorToHex(KeyColor(i)), std::make_unique<Section>(std::string("S").append(std::to_string(i))));
    }
    Access::SetColorKeyTextures(*controller, keys, keys);
  }
  static engine::RuntimeOptions Quiet() {
    engine::RuntimeOptions options;
    options.logToStderr = false;
    return options;
  }
  engine::Runtime runtime;
  GameController* controller = nullptr;
};

// The counter sees allocations at all (a long string needs the heap).
bool CountingWorks() {
  const std::size_t before = bench::AllocationCount();
  std::string text(100, 'x');
  benchmark::DoNotOptimize(text.data());
  return bench::AllocationCount() > before;
}

void BM_HitTest(benchmark::State& state) {
  if (!CountingWorks()) {
    state.SkipWithError("allocations are not being counted");
    return;
  }
  Board board;
  // Points spread over the picture, so that each call reads another block.
  const engine::Vector3 points[] = {{400.0f, 200.0f, 0.0f}, {640.0f, 360.0f, 0.0f}, {880.0f, 520.0f, 0.0f}, {500.0f, 450.0f, 0.0f}};
  std::size_t next = 0;
  std::size_t found = 0;
  const std::size_t before = bench::AllocationCount();
  for (auto _ : state) {
    Section* section = Access::GetSectionInPosition(*board.controller, points[next]);
    benchmark::DoNotOptimize(section);
    found += section != nullptr ? 1 : 0;
    next = (next + 1) % std::size(points);
  }
  const std::size_t allocated = bench::AllocationCount() - before;
  state.counters["allocations_per_call"] =
      benchmark::Counter(static_cast<double>(allocated) / static_cast<double>(state.iterations()));
  if (found != static_cast<std::size_t>(state.iterations())) state.SkipWithError("a point found no section");
  if (allocated != 0) state.SkipWithError("the hit test allocated on the heap");
}
BENCHMARK(BM_HitTest);

}  // namespace
}  // namespace quorvex
