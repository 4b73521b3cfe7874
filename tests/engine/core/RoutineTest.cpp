/*
 * Tests coroutine routines and timed calls, which belong to a component and are driven by the
 * runtime's frames. A routine runs up to its first wait inside StartRoutine, then goes on at most
 * one step per frame when its wait is over. Waits count scaled game time. Hiding or destroying the
 * owner ends its routines, an exception ends only the routine that threw and is logged, and a
 * routine still suspended when the runtime goes is freed.
 */
#include "CoreTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

using testsupport::kFrame;

struct Blinker : Component {
  ENGINE_COMPONENT(Blinker)
 public:
  std::vector<std::int64_t> stepsAt;  // frame numbers at which the routine ran a step

  // Notes the frame before each wait and once more after the last, so a full run with n steps
  // leaves n + 1 entries.
  Routine Blink(float seconds, int steps) {
    for (int i = 0; i < steps; ++i) {
      stepsAt.push_back(Time::Get().frameCount());
      co_await Wait(seconds);
    }
    stepsAt.push_back(Time::Get().frameCount());
  }
  Routine Frames() {
    stepsAt.push_back(Time::Get().frameCount());
    co_await NextFrame();
    stepsAt.push_back(Time::Get().frameCount());
  }
};

TEST(Routines, FirstStepRunsAtOnceAndWaitsResumeOnLaterFrames) {
  Runtime runtime(testsupport::QuietOptions());
  Blinker& blinker = GameObject::Create("b").AddComponent<Blinker>();
  runtime.Step(kFrame);  // frame 1
  // Started between frames, so the first step is noted under frame 1, the last one stepped.
  blinker.StartRoutine(blinker.Blink(0.005f, 2));
  ASSERT_EQ(blinker.stepsAt.size(), 1u);
  EXPECT_EQ(blinker.stepsAt[0], 1);
  runtime.Step(kFrame);
  runtime.Step(kFrame);
  // A tiny wait still resumes only on a later frame: one step per frame.
  EXPECT_EQ(blinker.stepsAt, (std::vector<std::int64_t>{1, 2, 3}));
}

TEST(Routines, WaitFollowsScaledGameTime) {
  Runtime runtime(testsupport::QuietOptions());
  Blinker& blinker = GameObject::Create("b").AddComponent<Blinker>();
  runtime.Step(kFrame);
  runtime.time().SetTimeScale(0.5f);
  blinker.StartRoutine(blinker.Blink(0.4f, 1));
  int frames = 0;
  // The cap keeps a wait that never ends from hanging the test.
  while (blinker.stepsAt.size() < 2 && frames < 200) {
    runtime.Step(kFrame);
    ++frames;
  }
  // 0.4 s of game time at half speed takes 0.8 s of frames: 48 frames.
  EXPECT_NEAR(frames, 48, 1) << "frame times are summed in single precision";
}

TEST(Routines, NextFrameAndWaitUntil) {
  Runtime runtime(testsupport::QuietOptions());
  Blinker& blinker = GameObject::Create("b").AddComponent<Blinker>();
  runtime.Step(kFrame);
  blinker.StartRoutine(blinker.Frames());
  runtime.Step(kFrame);
  EXPECT_EQ(blinker.stepsAt, (std::vector<std::int64_t>{1, 2}));

  bool flag = false;
  int resumed = 0;
  struct Waiter : Component {
    ENGINE_COMPONENT(Waiter)
  };
  Waiter& waiter = GameObject::Create("w").AddComponent<Waiter>();
  // State comes in as parameters, not captures: a coroutine copies its parameters into its own
  // frame, while captures stay in the lambda object and would dangle if that went first.
  auto routine = [](bool* f, int* r) -> Routine {
    co_await WaitUntil{[f] { return *f; }};
    ++*r;
  };
  waiter.StartRoutine(routine(&flag, &resumed));
  runtime.Step(kFrame);
  // The condition is still false after a whole frame, so the routine must not have moved on.
  EXPECT_EQ(resumed, 0);
  flag = true;
  runtime.Step(kFrame);
  EXPECT_EQ(resumed, 1);
}

TEST(Routines, StopWithTheirComponentOrObject) {
  Runtime runtime(testsupport::QuietOptions());
  GameObject& a = GameObject::Create("a");
  Blinker& onDestroyed = a.AddComponent<Blinker>();
  GameObject& b = GameObject::Create("b");
  Blinker& onHidden = b.AddComponent<Blinker>();
  runtime.Step(kFrame);
  // A zero wait still takes one frame per step, so 100 steps outlast the few frames below and
  // neither routine can end by itself.
  onHidden.StartRoutine(onHidden.Blink(0.0f, 100));
  onDestroyed.StartRoutine(onDestroyed.Blink(0.0f, 100));
  runtime.Step(kFrame);
  b.SetActive(false);
  // Read after hiding, so later growth could come only from a routine that survived.
  const std::size_t hiddenSteps = onHidden.stepsAt.size();
  GameObject::Destroy(a);
  runtime.Step(kFrame);
  runtime.Step(kFrame);
  // Showing the object again must not revive the routine that hiding it stopped.
  b.SetActive(true);
  runtime.Step(kFrame);
  EXPECT_EQ(onHidden.stepsAt.size(), hiddenSteps);
}

TEST(Routines, TimedCallsRunWhenDueAndAreCancelledWithTheirComponent) {
  Runtime runtime(testsupport::QuietOptions());
  struct Caller : Component {
    ENGINE_COMPONENT(Caller)
  };
  GameObject& kept = GameObject::Create("kept");
  Caller& keptCaller = kept.AddComponent<Caller>();
  GameObject& doomed = GameObject::Create("doomed");
  Caller& doomedCaller = doomed.AddComponent<Caller>();
  std::vector<std::string> calls;
  keptCaller.Invoke(0.5f, [&] { calls.push_back("kept"); });
  doomedCaller.Invoke(0.5f, [&] { calls.push_back("doomed"); });
  // The object goes at the end of the first frame, long before its call is due at 0.5 s.
  GameObject::Destroy(doomed);
  int frames = 0;
  while (calls.empty() && frames < 100) {
    runtime.Step(kFrame);
    ++frames;
  }
  EXPECT_EQ(calls, std::vector<std::string>{"kept"});
  // 0.5 s at 60 frames per second is 30 frames.
  EXPECT_EQ(frames, 30);
  // Another second of frames would expose a call that repeats or a cancelled one that comes late.
  for (int i = 0; i < 60; ++i) runtime.Step(kFrame);
  EXPECT_EQ(calls.size(), 1u);
}

TEST(Routines, ExceptionInARoutineIsLogged) {
  std::vector<LogEntry> logged;
  Runtime runtime(testsupport::QuietOptions());
  runtime.log().AddSink([&](const LogEntry& e) { logged.push_back(e); });
  struct Failing : Component {
    ENGINE_COMPONENT(Failing)
   public:
    Routine Run() {
      // Suspends first, so that the exception is thrown from inside a frame and not from
      // StartRoutine.
      co_await NextFrame();
      throw std::runtime_error("routine failed");
    }
  };
  Failing& failing = GameObject::Create("f").AddComponent<Failing>();
  failing.StartRoutine(failing.Run());
  runtime.Step(kFrame);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].level, LogLevel::Exception);
}

TEST(Routines, ThrowingWaitConditionIsLoggedAndEndsItsRoutine) {
  std::vector<LogEntry> logged;
  Runtime runtime(testsupport::QuietOptions());
  runtime.log().AddSink([&](const LogEntry& e) { logged.push_back(e); });
  struct Waiting : Component {
    ENGINE_COMPONENT(Waiting)
   public:
    int checks = 0;
    bool resumed = false;
    Routine Run() {
      co_await WaitUntil{[this]() -> bool {
        // Counted before the throw, so the total shows how often the runtime evaluated the
        // condition.
        ++checks;
        throw std::runtime_error("condition failed");
      }};
      resumed = true;
    }
  };
  Waiting& waiting = GameObject::Create("w").AddComponent<Waiting>();
  waiting.StartRoutine(waiting.Run());
  // Several frames are stepped because a routine left in the list would have its condition checked
  // again in each.
  for (int i = 0; i < 3; ++i) ASSERT_NO_THROW(runtime.Step(kFrame));
  EXPECT_FALSE(runtime.inFrame());
  EXPECT_EQ(waiting.checks, 1) << "the routine ends at the first failure";
  EXPECT_FALSE(waiting.resumed);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].level, LogLevel::Exception);
}


TEST(Routines, RoutineStartedWhileTheRuntimeEndsIsFreed) {
  // Declared outside the runtime's scope so that it can be examined after teardown.
  std::weak_ptr<int> held;
  struct Fader : Component {
    ENGINE_COMPONENT(Fader)
   public:
    std::weak_ptr<int>* held = nullptr;
    // The unnamed parameter is never read, but it lives in the coroutine's frame and so keeps the
    // shared int alive exactly as long as that frame exists.
    static Routine Fade(std::shared_ptr<int>) { co_await Wait(1.0f); }
    void OnDisable() override {
      auto state = std::make_shared<int>(0);
      *held = state;
      // Moving the pointer leaves the routine as sole owner; a copy kept elsewhere would hide
      // whether the frame was freed.
      StartRoutine(Fade(std::move(state)));
    }
  };
  {
    Runtime runtime(testsupport::QuietOptions());
    GameObject::Create("fading").AddComponent<Fader>().held = &held;
    // Nothing hides or destroys the object in this frame, so OnDisable first runs when the runtime
    // is torn down at the closing brace.
    runtime.Step(kFrame);
  }
  EXPECT_TRUE(held.expired()) << "the routine's frame, started by OnDisable at shutdown, is destroyed";
}

}  // namespace
}  // namespace engine
