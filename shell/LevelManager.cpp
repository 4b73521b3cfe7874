/*
 * Carries out a scene change as a handover between two changers. LoadLevel marks the change with
 * levelChanged and a new object name, shows the overlay and starts GoLevel, which waits and then
 * loads. Awake in the next changer clears the flag, plays the hiding tweens and schedules
 * DestroyLM, which finds the old object by that name.
 */
#include "shell/LevelManager.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Slider.h"

#include <algorithm>
#include <memory>

namespace quorvex {

bool LevelManager::levelChanged = false;
const std::string LevelManager::GAME_OBJECT_TO_DESTROY = "GAME_OBJECT_TO_DESTROY";

bool LevelManager::ChangeUnderWay() {
  // Both signs are needed: the flag falls as soon as the new changer awakes, while the renamed
  // object remains until DestroyLM runs.
  return levelChanged || engine::GameObject::Find(GAME_OBJECT_TO_DESTROY) != nullptr;
}

void LevelManager::Awake() {
  engine::GameObject::DontDestroyOnLoad(gameObject());
  if (!levelChanged) return;
  levelChanged = false;
  engine::TweenManager::Play(kHideBackgroundTween);
  engine::TweenManager::Play(kHideBarTween);
  Invoke(kDestroyOutgoingAfterSeconds, [self = engine::Ref<LevelManager>(this)] {
    if (LevelManager* changer = self.Get()) changer->DestroyLM();
  });
}

void LevelManager::LoadLevel(const std::string& levelName) {
  engine::Runtime& runtime = engine::Runtime::Current();
  // Tested before any state changes, since a flag raised for a scene that never loads would block
  // later changes.
  if (!runtime.scenes().IsRegistered(levelName)) {
    engine::Log::Error("LevelManager: no scene named '" + levelName + "' to load; staying in '" +
                       runtime.scenes().activeSceneName() + "'");
    return;
  }
  if (ChangeUnderWay()) {
    engine::Log::Info("LevelManager: a scene change is under way; not loading '" + levelName + "'");
    return;
  }
  levelChanged = true;
  gameObject().name = GAME_OBJECT_TO_DESTROY;
  runtime.time().SetTimeScale(1.0f);
  if (engine::GameObject* overlay = levelChangeUI.Get()) overlay->SetActive(true);
  engine::TweenManager::Play(kShowBackgroundTween);
  engine::TweenManager::Play(kShowBarTween);
  StartRoutine(GoLevel(levelName));
}

void LevelManager::RestartLevel() { LoadLevel(engine::Runtime::Current().scenes().activeSceneName()); }

void LevelManager::DestroyLM() {
  if (engine::GameObject* outgoing = engine::GameObject::Find(GAME_OBJECT_TO_DESTROY)) {
    engine::GameObject::Destroy(*outgoing);
  }
}

// Taken by value because the routine goes on after LoadLevel has returned, when a reference could
// dangle.
engine::Routine LevelManager::GoLevel(std::string levelToLoad) {
  co_await engine::Wait{kWaitBeforeLoadSeconds};
  const std::shared_ptr<engine::AsyncOperation> operation =
      engine::Runtime::Current().scenes().LoadSceneAsync(levelToLoad);
  if (!operation) co_return;
  while (!operation->isDone()) {
    // Progress of 0.45 gives 0.45 / 0.9 = 0.5, and 1.0 would give 1.11, which the clamp holds at
    // 1.
    if (engine::Slider* bar = slider.Get())
      bar->SetValue(std::clamp(operation->progress() / kFullProgress, 0.0f, 1.0f));
    co_await engine::NextFrame{};
  }
}

}  // namespace quorvex
