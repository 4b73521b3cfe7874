/*
 * Drives scene loading through a real Runtime: each test registers builder callbacks under scene
 * names, asks for a load and steps frames to let it finish. A loader callback can be registered
 * beside the builder; what it returns reaches the builder as a type-erased shared pointer. Results
 * are read back from the active scene name, the live objects, the Journal lines and the log
 * entries. The vectors that collect lines and entries are declared ahead of the runtime, so they
 * are destroyed after it.
 */
#include "CoreTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace engine {
namespace {

using testsupport::Journal;
using testsupport::kFrame;

// Travels to the builder as shared_ptr<void>, so the loader and the builder must agree on this
// exact type; the static cast back is not checked.
struct Assets {
  int value = 0;
};

TEST(SceneLoad, ReplacesLoadedSceneAndKeepsSurvivors) {
  std::vector<std::string> lines;  // outlives the runtime, whose teardown still writes to it
  Runtime runtime(testsupport::QuietOptions());
  runtime.scenes().Register("Start", [&](Scene&, const std::shared_ptr<void>&) {
    GameObject::Create("menu").AddComponent<Journal>(&lines, "menu");
    GameObject& keeper = GameObject::Create("keeper");
    GameObject::DontDestroyOnLoad(keeper);
  });
  runtime.scenes().Register("Game", [&](Scene&, const std::shared_ptr<void>&) {
    GameObject::Create("board").AddComponent<Journal>(&lines, "board");
  });
  runtime.scenes().LoadScene("Start");
  EXPECT_EQ(runtime.scenes().activeSceneName(), "Start");
  // Gives the menu a whole frame of its own before the journal is cleared, so the lines compared
  // below come only from the frame that switches scenes.
  runtime.Step(kFrame);
  lines.clear();

  auto operation = runtime.scenes().LoadSceneAsync("Game");
  ASSERT_NE(operation, nullptr);
  runtime.Step(kFrame);
  EXPECT_TRUE(operation->isDone());
  EXPECT_EQ(operation->progress(), 1.0f);
  EXPECT_EQ(runtime.scenes().activeSceneName(), "Game");
  EXPECT_EQ(GameObject::Find("menu"), nullptr);
  EXPECT_NE(GameObject::Find("keeper"), nullptr);
  EXPECT_NE(GameObject::Find("board"), nullptr);
  // The order is the point here: the menu still gets its Update, is disabled before it is
  // destroyed, and is gone before the board wakes. There is no "board:Update", because the board
  // arrives after this frame's updates have run.
  EXPECT_EQ(lines, (std::vector<std::string>{"menu:Update", "menu:OnDisable", "menu:OnDestroy", "board:Awake", "board:OnEnable"}))
      << "the old scene runs its frame; the new one is activated at the end of it";
}

TEST(SceneLoad, AssetsDecodeOnAWorkerAndProgressIsReported) {
  Runtime runtime(testsupport::QuietOptions());
  // Holds the loader at its halfway report, so the unfinished load can be inspected without racing
  // it. It is atomic because this thread writes it while the worker polls it.
  std::atomic<bool> release{false};
  std::thread::id workerThread;
  int builtWith = 0;
  runtime.scenes().Register(
      "Slow",
      [&](Scene&, const std::shared_ptr<void>& assets) { builtWith = std::static_pointer_cast<Assets>(assets)->value; },
      [&](const ProgressReporter& report) -> std::shared_ptr<void> {
        workerThread = std::this_thread::get_id();
        // The operation shows this 0.5 as 0.45, that is 0.5 * 0.9, so a loader's own progress is
        // not passed on unscaled.
        report(0.5f);
        while (!release.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        auto assets = std::make_shared<Assets>();
        assets->value = 7;
        return assets;
      });
  auto operation = runtime.scenes().LoadSceneAsync("Slow");
  // Polls for at most 1000 waits of a millisecond or more and steps no frame, so the report has to
  // cross from the worker by itself. If it never comes, the checks below fail instead of the test
  // hanging.
  for (int i = 0; i < 1000 && operation->progress() < 0.45f; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  runtime.Step(kFrame);
  EXPECT_FLOAT_EQ(operation->progress(), 0.45f);
  EXPECT_FALSE(operation->isDone());
  // Must be reached even when the checks above fail, which is why they are EXPECT and not ASSERT:
  // an early return would leave the worker waiting on the flag.
  release = true;
  for (int i = 0; i < 1000 && !operation->isDone(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    runtime.Step(kFrame);
  }
  EXPECT_TRUE(operation->isDone());
  EXPECT_EQ(builtWith, 7);
  EXPECT_NE(workerThread, std::this_thread::get_id());
}

TEST(SceneLoad, UnknownSceneIsAnErrorNotACrash) {
  std::vector<LogEntry> logged;
  Runtime runtime(testsupport::QuietOptions());
  runtime.log().AddSink([&](const LogEntry& e) { logged.push_back(e); });
  // The caller learns of the unknown name at once from the null result, without stepping a frame;
  // the log gets a single Error entry.
  EXPECT_EQ(runtime.scenes().LoadSceneAsync("Nowhere"), nullptr);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].level, LogLevel::Error);
}

TEST(SceneLoad, AwakeRunsAfterTheWholeSceneIsBuilt) {
  Runtime runtime(testsupport::QuietOptions());
  // Records in Awake whether the reference was already filled in, which tells when Awake ran
  // relative to the builder's later lines.
  struct Wiring : Component {
    ENGINE_COMPONENT(Wiring)
   public:
    Ref<GameObject> target;
    bool sawTarget = false;
    void Awake() override { sawTarget = static_cast<bool>(target); }
  };
  Wiring* wiring = nullptr;
  runtime.scenes().Register("S", [&](Scene&, const std::shared_ptr<void>&) {
    wiring = &GameObject::Create("w").AddComponent<Wiring>();
    wiring->target = GameObject::Create("target");  // set after AddComponent, as a scene editor would
  });
  // If AddComponent woke the component at once, target would still be empty and sawTarget would
  // stay false. During a load, activation therefore has to wait until the builder has returned.
  runtime.scenes().LoadScene("S");
  ASSERT_NE(wiring, nullptr);
  EXPECT_TRUE(wiring->sawTarget);
}


TEST(SceneLoad, FailingBuilderOrListenerIsLoggedAndTheGameGoesOn) {
  std::vector<LogEntry> logged;
  std::vector<std::string> lines;  // outlives the runtime, whose teardown still writes to it
  Runtime runtime(testsupport::QuietOptions());
  runtime.log().AddSink([&](const LogEntry& e) { logged.push_back(e); });
  runtime.scenes().Register("Broken", [](Scene&, const std::shared_ptr<void>&) {
    GameObject::Create("half built");
    throw 42;  // not a std::exception
  });
  runtime.scenes().Register("Next", [](Scene&, const std::shared_ptr<void>&) { GameObject::Create("next"); });
  // The id is kept because this listener has to be removed before the second load; otherwise it
  // would throw there as well.
  const ListenerId failing =
      runtime.scenes().sceneLoaded.AddListener([](Scene&) { throw std::runtime_error("listener failed"); });

  // Loaded asynchronously so that both failures happen inside Step, where an escaping exception
  // could leave the frame marked as running.
  runtime.scenes().LoadSceneAsync("Broken");
  ASSERT_NO_THROW(runtime.Step(kFrame));
  EXPECT_FALSE(runtime.inFrame());
  // The scene becomes active although its builder threw partway, and the listeners are still
  // called, which is where the second log entry comes from.
  EXPECT_EQ(runtime.scenes().activeSceneName(), "Broken");
  ASSERT_EQ(logged.size(), 2u) << "the builder's failure and the listener's";
  EXPECT_EQ(logged[0].level, LogLevel::Exception);
  EXPECT_EQ(logged[1].level, LogLevel::Exception);

  runtime.scenes().sceneLoaded.RemoveListener(failing);
  runtime.scenes().LoadScene("Next");
  EXPECT_NE(GameObject::Find("next"), nullptr) << "loads at once: no frame was left running";
  GameObject::Create("late").AddComponent<Journal>(&lines, "late");
  EXPECT_EQ(lines, (std::vector<std::string>{"late:Awake", "late:OnEnable"})) << "activation is not left deferred";
}


TEST(SceneLoad, LoaderThatThrowsAnythingIsLoggedAndTheSceneBuildsWithoutAssets) {
  std::vector<LogEntry> logged;
  Runtime runtime(testsupport::QuietOptions());
  runtime.log().AddSink([&](const LogEntry& e) { logged.push_back(e); });
  // Starts as false, so a builder that is never called fails the test just like one that receives
  // assets.
  bool builtWithoutAssets = false;
  // The loader throws an int, which a handler for std::exception alone would miss. The load still
  // completes and the builder gets a null pointer, so a builder with a loader must be ready for
  // missing assets.
  runtime.scenes().Register(
      "S", [&](Scene&, const std::shared_ptr<void>& assets) { builtWithoutAssets = assets == nullptr; },
      [](const ProgressReporter&) -> std::shared_ptr<void> { throw 42; });
  auto operation = runtime.scenes().LoadSceneAsync("S");
  for (int i = 0; i < 1000 && !operation->isDone(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    runtime.Step(kFrame);
  }
  EXPECT_TRUE(builtWithoutAssets);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].level, LogLevel::Exception);
}

}  // namespace
}  // namespace engine
