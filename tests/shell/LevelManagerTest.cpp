// Scene changes frame by frame: two scenes, each with a changer and its
// overlay, one of them loaded through an asset loader the test holds back.
#include "shell/LevelManager.h"

#include "engine/core/GameObject.h"
#include "engine/testing/TestRuntime.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace quorvex {
namespace {

using engine::GameObject;

// Only the topic scene is registered with the asset loader. The decoy scene adds an object that
// has the outgoing changer's name without being one.
constexpr const char* kMenu = "Menu";
constexpr const char* kTopic = "Topic";
constexpr const char* kDecoy = "Decoy";

// An asset loader that reports the progress the test sets and finishes when told.
class HeldLoader {
 public:
  // Blocks its caller until Finish is called, so it has to run on another thread than the test.
  // The lock is held during report, so the callback must not call back into this object. A value
  // equal to the last one is not reported again.
  std::shared_ptr<void> Load(const engine::ProgressReporter& report) {
    std::unique_lock lock(mutex_);
    started_ = true;
    changed_.notify_all();
    // It lies outside 0..1, so the initial progress of 0 counts as new and is reported too.
    float reported = -1.0f;
    while (!finish_) {
      if (progress_ != reported) {
        reported = progress_;
        report(reported);
        ++reports_;
        changed_.notify_all();
      }
      changed_.wait(lock);
    }
    // The scene builders ignore what the loader returns, so there is nothing to hand over.
    return nullptr;
  }
  // Reports `progress` (0..1 of the assets; the load shows 0.9 of it) and waits until it did.
  void Report(float progress) {
    // The count is read under the same lock that sets the new value, so only a later report can
    // end the wait. Passing the value already reported would wait the full 5 seconds, and a
    // timeout passes without notice.
    std::unique_lock lock(mutex_);
    const int before = reports_;
    progress_ = progress;
    changed_.notify_all();
    changed_.wait_for(lock, std::chrono::seconds(5), [&] { return reports_ > before; });
  }
  // The flag stays set, so a load that begins later returns without waiting.
  void Finish() {
    std::lock_guard lock(mutex_);
    finish_ = true;
    changed_.notify_all();
  }
  // Waits in real time for the load to begin on its thread. It runs no frames, so it suits only a
  // moment when the frames that trigger the load have already passed.
  bool started() {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, std::chrono::seconds(5), [&] { return started_; });
    return started_;
  }
  bool startedNow() {
    std::lock_guard lock(mutex_);
    return started_;
  }

 private:
  // Guards all the fields below. Both sides wait on the one condition variable, so each change
  // wakes everyone and each waiter tests its own condition again.
  std::mutex mutex_;
  std::condition_variable changed_;
  bool started_ = false;
  bool finish_ = false;
  float progress_ = 0.0f;
  int reports_ = 0;
};

engine::TweenAnimation& NamedFade(GameObject& object, const char* id, float to) {
  auto& tween = object.AddComponent<engine::TweenAnimation>();
  tween.id = id;
  tween.kind = engine::TweenAnimationKind::Scale;
  tween.to = engine::Vector3{to, to, 1.0f};
  tween.duration = 0.25f;
  // With automatic play off, a tween found playing must have been started by the changer.
  tween.autoPlay = false;
  return tween;
}

// A changer as a scene holds it: the overlay hidden, with its bar.
LevelManager& MakeChanger() {
  // Resident() looks the changer up by this name, so the two have to match.
  GameObject& root = GameObject::CreateWith<engine::RectTransform>("LevelManager");
  auto& changer = root.AddComponent<LevelManager>();
  GameObject& overlay = GameObject::CreateWith<engine::RectTransform>("LevelChangeUI", &root);
  NamedFade(overlay, LevelManager::kShowBackgroundTween, 1.0f);
  NamedFade(overlay, LevelManager::kHideBackgroundTween, 0.5f);
  GameObject& bar = GameObject::CreateWith<engine::RectTransform>("LoadingBar", &overlay);
  NamedFade(bar, LevelManager::kShowBarTween, 1.0f);
  NamedFade(bar, LevelManager::kHideBarTween, 0.5f);
  changer.levelChangeUI = overlay;
  changer.loadingBar = bar;
  changer.slider = bar.AddComponent<engine::Slider>();
  // The bar is a child of the overlay, so this hides both until a change begins.
  overlay.SetActive(false);
  return changer;
}

class LevelManagerTest : public ::testing::Test {
 protected:
  LevelManagerTest() {
    // The flag is static and outlives the fixture, so it is cleared before and after each test.
    LevelManager::levelChanged = false;
    engine::SceneManager& scenes = test.runtime().scenes();
    scenes.Register(kMenu, [](engine::Scene&, const std::shared_ptr<void>&) { MakeChanger(); });
    scenes.Register(
        kTopic, [](engine::Scene&, const std::shared_ptr<void>&) { MakeChanger(); },
        [this](const engine::ProgressReporter& report) { return loader.Load(report); });
    scenes.Register(kDecoy, [](engine::Scene&, const std::shared_ptr<void>&) {
      GameObject::Create(LevelManager::GAME_OBJECT_TO_DESTROY);
      MakeChanger();
    });
  }
  ~LevelManagerTest() override {
    // The body runs before the members are destroyed. A test that stops early may leave a load
    // blocked in the loader, and this releases it while the loader still exists.
    loader.Finish();
    LevelManager::levelChanged = false;
  }

  // The resident changer: the one whose object keeps its own name.
  static LevelManager* Resident() {
    // A change renames the old changer, so this gives null from the call of LoadLevel until the
    // new scene has built its own. The tests use that as the sign of arrival.
    GameObject* object = GameObject::Find("LevelManager");
    return object ? object->GetComponent<LevelManager>() : nullptr;
  }
  static GameObject* Outgoing() { return GameObject::Find(LevelManager::GAME_OBJECT_TO_DESTROY); }
  // A tween that is missing gives false just like one that is stopped.
  static bool Playing(GameObject& object, const char* id) {
    for (auto* tween : object.GetComponents<engine::TweenAnimation>()) {
      if (tween->id == id) return tween->IsPlaying();
    }
    return false;
  }
  // Steps frames until `done` holds, at most `frames` of them; how many ran.
  template <class Condition>
  int StepUntil(Condition done, int frames = 120) {
    // At 1/60 s a frame, the default 120 frames make 2 s of game time. The short sleep gives the
    // loading thread real time to get on.
    int ran = 0;
    while (!done() && ran < frames) {
      test.Step();
      ++ran;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return ran;
  }

  engine::TestRuntime test;
  HeldLoader loader;
};

TEST_F(LevelManagerTest, TheFirstScenesChangerStaysAcrossLoadsPlaysNoTweenAndDestroysNothing) {
  test.runtime().scenes().LoadScene(kDecoy);
  // One second is well past the delay after which an outgoing changer is destroyed, so the decoy
  // would be gone by now.
  test.StepSeconds(1.0f);
  LevelManager* changer = Resident();
  ASSERT_NE(changer, nullptr);
  EXPECT_EQ(changer->gameObject().scene(), &test.runtime().scenes().persistentScene());
  EXPECT_NE(Outgoing(), nullptr) << "an object that merely bears the name stays";
  EXPECT_FALSE(Playing(*changer->levelChangeUI, LevelManager::kHideBackgroundTween));
  EXPECT_FALSE(changer->levelChangeUI->activeSelf());
}

TEST_F(LevelManagerTest, AChangeStartedWhileTheTimeScaleIsZeroRunsFrameByFrame) {
  test.runtime().scenes().LoadScene(kMenu);
  test.Step();
  LevelManager& outgoing = *Resident();
  GameObject& outgoingObject = outgoing.gameObject();
  // Game time stands still at scale 0, so the wait before the load would not end unless LoadLevel
  // set the scale back to 1.
  test.runtime().time().SetTimeScale(0.0f);

  outgoing.LoadLevel(kTopic);
  // These checks come before any frame has run, so they cover what LoadLevel does within the call
  // itself.
  EXPECT_TRUE(LevelManager::levelChanged);
  EXPECT_EQ(outgoingObject.name, LevelManager::GAME_OBJECT_TO_DESTROY);
  EXPECT_EQ(test.runtime().time().timeScale(), 1.0f);
  EXPECT_TRUE(outgoing.levelChangeUI->activeSelf());
  test.Step();
  EXPECT_TRUE(Playing(*outgoing.levelChangeUI, LevelManager::kShowBackgroundTween));
  EXPECT_TRUE(Playing(*outgoing.loadingBar, LevelManager::kShowBarTween));

  // The load starts once 0.3 s of game time has passed.
  test.Step(16);  // 17 frames of 1/60 s since the call
  EXPECT_FALSE(loader.startedNow());
  // 17 frames make 0.283 s, still short of 0.3 s, and 19 frames make 0.317 s.
  test.Step(2);
  ASSERT_TRUE(loader.started());

  loader.Report(0.5f);  // the load shows 0.45
  test.Step();
  // The bar shows the load's progress divided by 0.9: 0.45 / 0.9 = 0.5, and below 0.9 / 0.9 = 1,
  // so it is full before the scene is activated.
  EXPECT_FLOAT_EQ(outgoing.slider->value(), 0.5f);
  loader.Report(1.0f);  // 0.9: the assets are there, activation still to come
  test.Step();
  EXPECT_FLOAT_EQ(outgoing.slider->value(), 1.0f);

  loader.Finish();
  StepUntil([] { return Resident() != nullptr; });
  LevelManager* arrived = Resident();
  ASSERT_NE(arrived, nullptr);
  EXPECT_EQ(test.runtime().scenes().activeSceneName(), kTopic);
  EXPECT_FALSE(LevelManager::levelChanged) << "the new changer took note";
  EXPECT_NE(Outgoing(), nullptr) << "the old changer outlived the change";
  const float arrivedAt = test.runtime().time().time();
  test.Step();
  EXPECT_TRUE(Playing(*outgoing.levelChangeUI, LevelManager::kHideBackgroundTween))
      << "the hide tweens reach the overlay on screen";
  EXPECT_TRUE(Playing(*outgoing.loadingBar, LevelManager::kHideBarTween));

  // 0.5 s after the new changer was made, the old one goes.
  StepUntil(
      [&] { return test.runtime().time().time() - arrivedAt >= LevelManager::kDestroyOutgoingAfterSeconds - 0.02f; });
  // The margin of 0.02 s ends the wait at 0.48 s or just after, which is 29 frames or 0.483 s,
  // with the old changer still there. Two more frames make 0.517 s, past the limit.
  EXPECT_NE(Outgoing(), nullptr);
  test.Step(2);
  EXPECT_EQ(Outgoing(), nullptr);
  EXPECT_EQ(Resident(), arrived);
  EXPECT_EQ(arrived->gameObject().scene(), &test.runtime().scenes().persistentScene());
}

TEST_F(LevelManagerTest, OneChangeAtATime) {
  test.runtime().scenes().LoadScene(kMenu);
  test.Step();
  LevelManager& first = *Resident();
  first.LoadLevel(kTopic);
  test.Step(5);
  first.LoadLevel(kMenu);  // ignored: the change to the topic goes on
  EXPECT_EQ(first.gameObject().name, LevelManager::GAME_OBJECT_TO_DESTROY);
  // The condition is polled between frames because the load begins only as game time advances. The
  // blocking started() would hold those frames up.
  StepUntil([&] { return loader.startedNow(); });
  ASSERT_TRUE(loader.startedNow());
  loader.Finish();
  StepUntil([] { return Resident() != nullptr; });
  LevelManager& second = *Resident();

  // Until the old changer is gone, the new one does not change either.
  second.LoadLevel(kMenu);
  // A change that had been accepted would have renamed the object at once, as it does with the
  // outgoing changer.
  EXPECT_EQ(second.gameObject().name, "LevelManager");
  EXPECT_FALSE(LevelManager::levelChanged);
  StepUntil([] { return Outgoing() == nullptr; });
  EXPECT_EQ(test.runtime().scenes().activeSceneName(), kTopic);

  second.LoadLevel(kMenu);
  EXPECT_TRUE(LevelManager::levelChanged);
  // The accepted call has already renamed the second changer, so this waits for the one of the
  // newly built menu.
  StepUntil([] { return Resident() != nullptr; });
  EXPECT_EQ(test.runtime().scenes().activeSceneName(), kMenu);
}

TEST_F(LevelManagerTest, ASceneWithoutABuilderLogsAnErrorAndTheSceneStays) {
  test.runtime().scenes().LoadScene(kMenu);
  test.Step();
  LevelManager& changer = *Resident();
  changer.LoadLevel("Nowhere");
  EXPECT_TRUE(test.logs().Contains(engine::LogLevel::Error, "Nowhere"));
  // The refusal leaves nothing half done: flag, name and overlay are as before, so a later change
  // is still possible.
  EXPECT_FALSE(LevelManager::levelChanged);
  EXPECT_EQ(changer.gameObject().name, "LevelManager");
  EXPECT_FALSE(changer.levelChangeUI->activeSelf());
  // Longer than the 0.3 s before a load, so one that was started in spite of the error would show.
  test.StepSeconds(1.0f);
  EXPECT_EQ(test.runtime().scenes().activeSceneName(), kMenu);
  EXPECT_EQ(Resident(), &changer);
}

TEST_F(LevelManagerTest, RestartLoadsTheActiveSceneAgainAndItsNewChangerRemovesTheOldOne) {
  test.runtime().scenes().LoadScene(kMenu);
  test.Step();
  LevelManager& old = *Resident();
  // The old changer is destroyed during this test, so it is followed through a Ref, which can be
  // asked whether its object is still alive. A plain reference could not tell.
  const engine::Ref<LevelManager> oldRef(old);
  old.RestartLevel();
  StepUntil([] { return Resident() != nullptr; });
  EXPECT_EQ(test.runtime().scenes().activeSceneName(), kMenu);
  EXPECT_NE(Resident(), oldRef.Get()) << "the scene was built anew, with a changer of its own";
  EXPECT_TRUE(oldRef.IsAlive());
  // The extra 0.05 s is three frames of 1/60 s, enough to get past the limit itself.
  test.StepSeconds(LevelManager::kDestroyOutgoingAfterSeconds + 0.05f);
  EXPECT_FALSE(oldRef.IsAlive());
  EXPECT_NE(Resident(), nullptr);
}

}  // namespace
}  // namespace quorvex
