// The heaviest topic the build ships (the most decoded picture bytes): its
// game scene's load, textures decoded (budget under 300 ms), and its resident
// memory while running headless in study mode (budget under 200 MB, in a
// process of its own). Beside them, the content pipeline timed: a full run
// over every topic of art/topics into an empty folder, and the build's run
// when nothing changed (which must render nothing).
#include "Budget.h"
#include "ChildProcess.h"
#include "ProcessMemory.h"

#include "catalogue/MyConstants.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/services/Screen.h"
#include "engine/testing/TemporaryFolder.h"
#include "engine/testing/TestRuntime.h"
#include "scenes/GameSceneAssets.h"
#include "scenes/GameSceneBuilder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace quorvex::bench {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

const std::filesystem::path kContent = QUORVEX_CONTENT_DIR;
constexpr double kLoadBudgetMilliseconds = 300.0;
constexpr double kMemoryBudgetMegabytes = 200.0;
constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;
constexpr int kFrames = 60;
constexpr const char* kEmptySceneName = "Empty";

// An empty name tells the benchmarks that no topic was found; gameID then still holds its default
// and must not be used.
struct HeaviestTopic {
  GAME_IDs gameID = SKELETAL_SYSTEM;
  std::string name;
  double decodedMegabytes = 0.0;
};

// Counts four bytes a pixel for each distinct texture, so a 1024 x 2048 picture adds 8 MB.
// Textures are told apart by address, so one that several sprites or key slots share counts once.
double DecodedMegabytes(const GameSceneAssets& assets) {
  std::vector<const engine::Texture*> seen;
  double bytes = 0.0;
  const auto add = [&](const engine::Texture* texture) {
    if (texture == nullptr || std::find(seen.begin(), seen.end(), texture) != seen.end()) return;
    seen.push_back(texture);
    bytes += 4.0 * texture->width() * texture->height();
  };
  for (const auto* list : {&assets.frontPictures, &assets.backPictures, &assets.frontBoyPictures}) {
    for (const auto& sprite : *list) add(sprite ? sprite->texture().get() : nullptr);
  }
  for (const auto* keys : {&assets.keysFront1, &assets.keysBack1, &assets.keysFront2, &assets.keysBack2}) add(keys->get());
  for (const auto& [name, sprite] : assets.overlays) add(sprite ? sprite->texture().get() : nullptr);
  return bytes / kBytesPerMegabyte;
}

// Loads the assets of each game id that has a topic file and keeps the largest. The work runs
// once, on the first call, and the benchmarks make that call before their timed loops. On a tie
// the lower id stays, and a topic without decoded bytes is not chosen.
const HeaviestTopic& Heaviest() {
  static const HeaviestTopic heaviest = [] {
    HeaviestTopic found;
    engine::TestRuntime test;
    for (int id = 0; id < kGameIdCount; ++id) {
      const auto gameID = static_cast<GAME_IDs>(id);
      const std::filesystem::path folder = kContent / "topics" / MyConstants::ResourceFileName(gameID);
      if (!std::filesystem::is_regular_file(folder / TopicContent::kFileName)) continue;
      const double megabytes = DecodedMegabytes(*GameSceneAssets::Load(folder, nullptr));
      if (megabytes > found.decodedMegabytes) found = {gameID, MyConstants::ResourceFileName(gameID), megabytes};
    }
    return found;
  }();
  return heaviest;
}

// Times an asynchronous load from the request until it reports done, stepping frames meanwhile,
// and averages over the iterations for the budget.
void BM_ShippedTopicLoad(benchmark::State& state) {
  const HeaviestTopic& topic = Heaviest();
  if (topic.name.empty()) {
    state.SkipWithError("the build's content folder holds no topic");
    return;
  }
  engine::TestRuntime test;
  engine::Runtime& runtime = test.runtime();
  engine::Screen::Get().SetSize(kScreenWidth, kScreenHeight);
  engine::Input::Get().SetTouchSupported(false);
  GameSceneBuilder::RegisterTopics(runtime.scenes());
  runtime.scenes().Register(kEmptySceneName, [](engine::Scene&, const std::shared_ptr<void>&) {});
  const std::string scene = MyConstants::GetSceneName(topic.gameID);

  double loadTotal = 0.0;
  for (auto _ : state) {
    // Replaces the scene of the last iteration before the clock starts, so that the timed load
    // begins from the empty scene each time.
    runtime.scenes().LoadScene(kEmptySceneName);
    runtime.Step(test.frameSeconds());
    const auto start = Clock::now();
    const std::shared_ptr<engine::AsyncOperation> load = runtime.scenes().LoadSceneAsync(scene);
    while (!load->isDone()) runtime.Step(test.frameSeconds());
    const auto loaded = Clock::now();
    // One more frame of the loaded scene, left out of the time because the end was taken before
    // it.
    runtime.Step(test.frameSeconds());
    // The library wants seconds here; the budget's total is kept in milliseconds.
    state.SetIterationTime(std::chrono::duration<double>(loaded - start).count());
    loadTotal += Milliseconds(loaded - start).count();
  }
  // The log spans the whole loop, so an error in one iteration fails the benchmark.
  if (test.logs().Count(engine::LogLevel::Error) != 0) state.SkipWithError("the topic did not load whole");
  state.counters["decoded_MB"] = topic.decodedMegabytes;
  const double milliseconds = loadTotal / static_cast<double>(state.iterations());
  ReportBudget(state, "load_ms", milliseconds, kLoadBudgetMilliseconds);
  // The comparison is strict: exactly 300 ms counts as missed.
  state.SetLabel(topic.name + (milliseconds < kLoadBudgetMilliseconds ? ": load under budget: met" : ": load over budget: MISSED"));
}
// Manual time makes the library use the span given to SetIterationTime, which leaves out the
// switch to the empty scene.
BENCHMARK(BM_ShippedTopicLoad)->UseManualTime()->Unit(benchmark::kMillisecond);

// Heaviest runs ahead of the child, so that its scan of the topics is not part of the child's
// work; the runtime is created inside the child, so the figures include it.
void BM_ShippedTopicMemory(benchmark::State& state) {
  const HeaviestTopic& topic = Heaviest();
  if (topic.name.empty()) {
    state.SkipWithError("the build's content folder holds no topic");
    return;
  }
  // Filled by the single iteration: resident size first, then peak. A failed child returns before
  // either is read.
  std::vector<double> answer;
  for (auto _ : state) {
    try {
      answer = RunInChildProcess([&] {
        ProcessMemory::ResetPeak();
        engine::TestRuntime test;
        engine::Screen::Get().SetSize(kScreenWidth, kScreenHeight);
        engine::Input::Get().SetTouchSupported(false);
        GameSceneBuilder::RegisterTopics(test.runtime().scenes());
        test.runtime().scenes().LoadScene(MyConstants::GetSceneName(topic.gameID));
        for (int i = 0; i < kFrames; ++i) test.runtime().Step(test.frameSeconds());
        const ProcessMemory after = ProcessMemory::Read();
        return std::vector<double>{after.residentMegabytes, after.peakResidentMegabytes};
      });
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      return;
    }
  }
  state.counters["peak_MB"] = answer[1];
  ReportBudget(state, "resident_MB", answer[0], kMemoryBudgetMegabytes);
  state.SetLabel(topic.name + (answer[0] < kMemoryBudgetMegabytes ? ": resident under budget: met" : ": resident over budget: MISSED"));
}
BENCHMARK(BM_ShippedTopicMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// Runs a command of the build's own tools (no outside input in it); false when it failed.
bool Run(const std::string& command) { return std::system((command + " > /dev/null").c_str()) == 0; }

// Hands the topics to one run of the script, so the time covers a single start of Python. Folders
// without a topic.svg are left out.
void BM_PipelineFullRun(benchmark::State& state) {
  std::vector<std::string> topics;
  for (const auto& entry : std::filesystem::directory_iterator(QUORVEX_SOURCE_DIR "/art/topics")) {
    if (std::filesystem::is_regular_file(entry.path() / "topic.svg")) topics.push_back(entry.path().string());
  }
  // -B keeps Python from writing bytecode files into the source tree.
  std::string command = QUORVEX_PYTHON " -B " QUORVEX_SOURCE_DIR "/tools/content/build_topic.py";
  for (const std::string& topic : topics) command += " '" + topic + "'";
  for (auto _ : state) {
    // Creating the output folder is not timed. Each iteration gets a new one, so no earlier output
    // can spare the pipeline work.
    state.PauseTiming();
    engine::TemporaryFolder out;
    state.ResumeTiming();
    if (!Run(command + " --out '" + out.path().string() + "' --packages " QUORVEX_ART_PACKAGES_DIR "/node_modules")) {
      state.SkipWithError("the pipeline failed");
      return;
    }
  }
  state.counters["topics"] = static_cast<double>(topics.size());
}
// The pipeline runs in other processes, so its cost shows in the real time, not in this process's
// CPU time.
BENCHMARK(BM_PipelineFullRun)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PipelineNoChange(benchmark::State& state) {
  const std::string command = "cmake --build " QUORVEX_BINARY_DIR " --target quorvex_topics";
  // The untimed first run brings the topics up to date; the timed runs then find nothing to
  // rebuild.
  if (!Run(command)) {
    state.SkipWithError("building the topics failed");
    return;
  }
  for (auto _ : state) {
    if (!Run(command)) {
      state.SkipWithError("building the topics failed");
      return;
    }
  }
}
BENCHMARK(BM_PipelineNoChange)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvex::bench
