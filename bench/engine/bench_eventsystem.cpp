// Event-system ray casts over a screen of interface elements.
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/services/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;
constexpr int kColumns = 20;
constexpr int kRows = 10;  // 200 elements in all
// Side of a square cell. The grid is 20 x 60 = 1200 wide and 10 x 60 = 600 high, which leaves a
// free border on the 1280 x 720 screen.
constexpr float kCell = 60.0f;

// A full-screen overlay canvas with a background panel and a grid of 200
// images over it, and an event system.
class InterfaceScreen {
 public:
  // The runtime is built in the initialiser list because the body at once uses static calls, such
  // as Screen::Get, that are given no runtime.
  InterfaceScreen() : runtime_(Options()) {
    engine::Screen::Get().SetSize(kScreenWidth, kScreenHeight);
    engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    auto& canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& panel = engine::GameObject::CreateWith<engine::RectTransform>("Panel", &canvas);
    Rect(panel).SetSizeDelta({kColumns * kCell, kRows * kCell});
    panel.AddComponent<engine::Image>();
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        auto& cell = engine::GameObject::CreateWith<engine::RectTransform>("Cell " + std::to_string(row * kColumns + column), &panel);
        Rect(cell).SetSizeDelta({kCell, kCell});
        // Cell centres as offsets from the middle of the grid: column 0 gives (0 - 10 + 0.5) * 60
        // = -570 and column 19 gives 570, so neighbours touch without overlapping.
        Rect(cell).SetAnchoredPosition({(static_cast<float>(column) - kColumns / 2.0f + 0.5f) * kCell,
                                        (static_cast<float>(row) - kRows / 2.0f + 0.5f) * kCell});
        cell.AddComponent<engine::Image>();
      }
    }
    // One frame runs here, so that first-frame work stays out of the timed loop.
    runtime_.Step(1.0f / 60.0f);
  }

  engine::EventSystem& eventSystem() { return *engine::EventSystem::current(); }

 private:
  static engine::RuntimeOptions Options() {
    engine::RuntimeOptions options;
    options.logToStderr = false;
    return options;
  }
  static engine::RectTransform& Rect(engine::GameObject& object) {
    // The reference cast throws std::bad_cast unless the object was made with a RectTransform as
    // its transform.
    return dynamic_cast<engine::RectTransform&>(object.transform());
  }

  engine::Runtime runtime_;
};

void RaycastAll(benchmark::State& state, engine::Vector2 point) {
  InterfaceScreen screen;
  engine::PointerEventData eventData;
  eventData.position = point;
  // Declared outside the loop so its storage can be reused between casts; the hits counter reads
  // what the last cast left.
  std::vector<engine::RaycastResult> results;
  for (auto _ : state) {
    screen.eventSystem().RaycastAll(eventData, results);
    benchmark::DoNotOptimize(results.data());
  }
  state.counters["hits"] = static_cast<double>(results.size());
}

// The screen's centre (640, 360) is a corner shared by four cells, so 5 is added each way to land
// inside one.
void BM_RaycastAllOverACell(benchmark::State& state) { RaycastAll(state, {kScreenWidth / 2.0f + 5.0f, kScreenHeight / 2.0f + 5.0f}); }
// The point (2, 2) lies in the border outside the panel.
void BM_RaycastAllOverNothing(benchmark::State& state) { RaycastAll(state, {2.0f, 2.0f}); }

BENCHMARK(BM_RaycastAllOverACell);
BENCHMARK(BM_RaycastAllOverNothing);

}  // namespace
