#include "engine/tween/TweenManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenAnimation.h"

#include <algorithm>
#include <exception>
#include <string>

namespace engine {
namespace {

// Tweens advance before the other Tweens-phase hooks, if any.
constexpr int kTweenHookOrder = 0;

// Runs `act` on every animation with `id` in the loaded scenes; answers the count.
int ForEachAnimation(std::string_view id, void (TweenAnimation::*act)()) {
  std::vector<Ref<TweenAnimation>> found;
  Runtime::Current().ForEachObject(
      [&](GameObject& object) {
        for (TweenAnimation* animation : object.GetComponents<TweenAnimation>()) {
          if (animation->id == id) found.emplace_back(animation);
        }
      },
      false);
  // An animation's callbacks may destroy or add objects: act on the ones still there.
  int count = 0;
  for (const Ref<TweenAnimation>& animation : found) {
    if (TweenAnimation* live = animation.Get()) {
      (live->*act)();
      ++count;
    }
  }
  return count;
}

}  // namespace

TweenManager::TweenManager(Runtime& runtime) {
  // Through the runtime, so the hook never reaches a manager that was replaced.
  runtime.AddFrameHook(FramePhase::Tweens, kTweenHookOrder, [&runtime] {
    if (!runtime.HasService<TweenManager>()) return;
    const Time& time = runtime.time();
    runtime.GetService<TweenManager>().Update(time.deltaTime(), time.unscaledDeltaTime());
  });
}

TweenManager::~TweenManager() = default;

TweenManager& TweenManager::Get() { return Runtime::Current().GetService<TweenManager>(); }

TweenManager& TweenManager::Init() { return Get(); }

Sequence& TweenManager::CreateSequence() { return Adopt(std::make_shared<Sequence>()); }

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
  Runtime* runtime = Runtime::TryCurrent();
  const std::int64_t frame = runtime ? runtime->time().frameCount() : 0;
  updating_ = true;
  // Indexing, not iterators: nothing is added to tweens_ while stepping.
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    Tween& tween = *tweens_[i];
    if (tween.nested_ || tween.heldFrame_ >= frame) continue;
    try {
      tween.Step(tween.unscaled_ ? unscaledDeltaTime : deltaTime);
    } catch (const std::exception& error) {
      // A getter or setter that throws would throw every frame: the tween goes.
      Log::Exception(std::string("Exception in a tween, which is killed: ") + error.what());
      tween.killed_ = true;
    }
  }
  updating_ = false;
  std::erase_if(tweens_, [](const std::shared_ptr<Tween>& tween) { return tween->killed_ || tween->nested_; });
  for (auto& tween : joining_) {
    if (!tween->killed_ && !tween->nested_) tweens_.push_back(std::move(tween));
  }
  joining_.clear();
}

std::size_t TweenManager::activeCount() const {
  const auto alive = [](const std::shared_ptr<Tween>& tween) { return !tween->killed_ && !tween->nested_; };
  return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), alive) +
                                  std::count_if(joining_.begin(), joining_.end(), alive));
}

int TweenManager::Play(std::string_view id) { return ForEachAnimation(id, &TweenAnimation::Play); }

int TweenManager::Restart(std::string_view id) { return ForEachAnimation(id, &TweenAnimation::Restart); }

int TweenManager::PlayBackwards(std::string_view id) {
  return ForEachAnimation(id, &TweenAnimation::PlayBackwards);
}

}  // namespace engine
