/*
 * Pins down the order in which the runtime calls components over creation, frames, destruction and
 * quitting. Most tests attach journals, step whole frames by hand and compare the recorded lines
 * exactly, so an extra or missing call fails as surely as a misplaced one. Others collect log
 * entries through a sink, to show that an exception thrown by user code is logged and does not
 * stop the frame. Lists captured by journals or sinks are declared before the runtime because its
 * teardown may still reach them.
 */
#include "CoreTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using testsupport::Journal;
using testsupport::kFrame;
using ::testing::ElementsAre;

TEST(Lifecycle, AwakeAndOnEnableAtCreationStartBeforeFirstUpdate) {
  std::vector<std::string> lines;  // outlives the runtime, whose teardown still writes to it
  Runtime runtime(testsupport::QuietOptions());
  GameObject::Create("a").AddComponent<Journal>(&lines, "a");
  EXPECT_THAT(lines, ElementsAre("a:Awake", "a:OnEnable"));
  // Start and the first Update fall in the same step; the second step adds only an Update.
  runtime.Step(kFrame);
  runtime.Step(kFrame);
  EXPECT_THAT(lines, ElementsAre("a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:Update"));
}

TEST(Lifecycle, InactiveObjectWaitsForAwakeUntilFirstShown) {
  std::vector<std::string> lines;  // outlives the runtime, whose teardown still writes to it
  Runtime runtime(testsupport::QuietOptions());
  GameObject& panel = GameObject::Create("panel");
  // Hidden before the component is added, otherwise Awake would run inside AddComponent.
  panel.SetActive(false);
  panel.AddComponent<Journal>(&lines, "p");
  runtime.Step(kFrame);
  EXPECT_TRUE(lines.empty());
  panel.SetActive(true);
  panel.SetActive(false);
  panel.SetActive(true);
  // Awake happens once, at the first showing; later toggles give only the enable and disable pair.
  EXPECT_THAT(lines, ElementsAre("p:Awake", "p:OnEnable", "p:OnDisable", "p:OnEnable"));
}

TEST(Lifecycle, ObjectMadeDuringUpdateStartsNextFrame) {
  std::vector<std::string> lines;  // outlives the runtime, whose teardown still writes to it
  Runtime runtime(testsupport::QuietOptions());
  struct Spawner : Component {
    ENGINE_COMPONENT(Spawner)
   public:
    std::vector<std::string>* lines = nullptr;
    bool spawned = false;
    void Update() override {
      // Spawns a single object, so the second frame shows only how that one starts.
      if (spawned) return;
      spawned = true;
      GameObject::Create("late").AddComponent<Journal>(lines, "late");
    }
  };
  GameObject::Create("spawner").AddComponent<Spawner>().lines = &lines;
  runtime.Step(kFrame);
  // Created in mid-frame, the object wakes at once but gets neither Start nor Update in the frame
  // that made it.
  EXPECT_THAT(lines, ElementsAre("late:Awake", "late:OnEnable"));
  runtime.Step(kFrame);
  EXPECT_THAT(lines, ElementsAre("late:Awake", "late:OnEnable", "late:Start", "late:Update"));
}

TEST(Lifecycle, ExecutionOrderDecidesWhoStartsFirst) {
  std::vector<std::string> lines;  // outlives the runtime, whose teardown still writes to it
  Runtime runtime(testsupport::QuietOptions());
  GameObject::Create("reader").AddComponent<Journal>(&lines, "reader");
  // Lower orders run first. The value is set after AddComponent has already run Awake, so it can
  // affect only Start and Update, and the earlier lines are cleared for that reason.
  GameObject::Create("manager").AddComponent<Journal>(&lines, "manager").order = -100;
  lines.clear();
  runtime.Step(kFrame);
  // All Starts come before the first Update, so a reader's Update can rely on the manager being
  // started.
  EXPECT_THAT(lines, ElementsAre("manager:Start", "reader:Start", "manager:Update", "reader:Update"));
}

TEST(Lifecycle, DestroyIsDeferredToEndOfFrame) {
  std::vector<std::string> lines;  // outlives the runtime, whose teardown still writes to it
  Runtime runtime(testsupport::QuietOptions());
  GameObject& doomed = GameObject::Create("doomed");
  doomed.AddComponent<Journal>(&lines, "d");
  Ref<GameObject> handle(doomed);
  runtime.Step(kFrame);
  lines.clear();

  GameObject::Destroy(doomed);
  // Destroy only marks the object: references and lookups still reach it until the next step ends.
  EXPECT_TRUE(handle);
  EXPECT_NE(GameObject::Find("doomed"), nullptr) << "still there until the frame ends";
  runtime.Step(kFrame);
  EXPECT_FALSE(handle);
  // The doomed object still gets its Update in its last frame, then is disabled before it is
  // destroyed.
  EXPECT_THAT(lines, ElementsAre("d:Update", "d:OnDisable", "d:OnDestroy"));
}

TEST(Lifecycle, ExceptionInUpdateIsLoggedAndOthersRun) {
  std::vector<std::string> lines;
  std::vector<LogEntry> logged;
  Runtime runtime(testsupport::QuietOptions());
  runtime.log().AddSink([&](const LogEntry& e) { logged.push_back(e); });
  struct Thrower : Component {
    ENGINE_COMPONENT(Thrower)
   public:
    void Update() override { throw std::runtime_error("boom"); }
  };
  // Added before the journal, so the journal's Update below shows that the frame went on after the
  // throw.
  GameObject::Create("t").AddComponent<Thrower>();
  GameObject::Create("j").AddComponent<Journal>(&lines, "j");
  runtime.Step(kFrame);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].level, LogLevel::Exception);
  EXPECT_NE(logged[0].message.find("boom"), std::string::npos);
  EXPECT_THAT(lines, ElementsAre("j:Awake", "j:OnEnable", "j:Start", "j:Update"));
}

TEST(Lifecycle, LogFilterDropsLowerLevels) {
  std::vector<LogEntry> logged;
  Runtime runtime(testsupport::QuietOptions());
  runtime.log().AddSink([&](const LogEntry& e) { logged.push_back(e); });
  // The filter keeps entries at or above the given level, so of the four calls below only the
  // exception reaches the sink.
  runtime.log().SetFilter(LogLevel::Exception);
  Log::Info("i");
  Log::Warning("w");
  Log::Error("e");
  Log::Exception("x");
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].message, "x");
}

TEST(Lifecycle, FixedStepsFollowGameTime) {
  Runtime runtime(testsupport::QuietOptions());
  struct Counter : Component {
    ENGINE_COMPONENT(Counter)
   public:
    int fixed = 0;
    void FixedUpdate() override { ++fixed; }
  };
  Counter& counter = GameObject::Create("c").AddComponent<Counter>();
  // One frame is about 0.0167 s, which is less than the 0.02 s step.
  runtime.Step(kFrame);  // Start only; no fixed step is due before the first 0.02 s
  for (int i = 0; i < 59; ++i) runtime.Step(kFrame);
  // One second of game time holds about 50 fixed steps of 0.02 s.
  EXPECT_NEAR(counter.fixed, 49, 1);
}

TEST(Lifecycle, QuitRaisesEventAndOnApplicationQuitOnce) {
  Runtime runtime(testsupport::QuietOptions());
  struct Quitter : Component {
    ENGINE_COMPONENT(Quitter)
   public:
    int quits = 0;
    void OnApplicationQuit() override { ++quits; }
  };
  Quitter& quitter = GameObject::Create("q").AddComponent<Quitter>();
  int events = 0;
  runtime.quitting().AddListener([&] { ++events; });
  runtime.Step(kFrame);
  // Raised twice on purpose: the second call must reach neither the event nor the component.
  runtime.RaiseQuit();
  runtime.RaiseQuit();
  EXPECT_EQ(events, 1);
  EXPECT_EQ(quitter.quits, 1);
  EXPECT_TRUE(runtime.quitRequested());
}


TEST(Lifecycle, NonStandardExceptionsFromHooksAndQuitListenersAreLogged) {
  std::vector<LogEntry> logged;
  Runtime runtime(testsupport::QuietOptions());
  runtime.log().AddSink([&](const LogEntry& e) { logged.push_back(e); });
  int laterHookRuns = 0;
  // An int does not derive from std::exception, so a handler for that type alone would let it
  // escape from the step.
  runtime.AddFrameHook(FramePhase::Layout, 0, [] { throw 42; });
  // The higher order number puts this hook after the throwing one, so its run shows that the rest
  // of the phase still happens.
  runtime.AddFrameHook(FramePhase::Layout, 1, [&] { ++laterHookRuns; });
  runtime.quitting().AddListener([] { throw 42; });

  ASSERT_NO_THROW(runtime.Step(kFrame));
  // The frame flag must be cleared even though a hook threw.
  EXPECT_FALSE(runtime.inFrame());
  EXPECT_EQ(laterHookRuns, 1);
  ASSERT_NO_THROW(runtime.RaiseQuit());
  // One entry from the hook and one from the quit listener, in that order.
  ASSERT_EQ(logged.size(), 2u);
  EXPECT_EQ(logged[0].level, LogLevel::Exception);
  EXPECT_EQ(logged[1].level, LogLevel::Exception);
}

}  // namespace
}  // namespace engine
