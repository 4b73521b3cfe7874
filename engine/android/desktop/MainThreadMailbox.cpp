/*
 * Queues functions from any thread under a mutex and runs them in posting order from a frame hook
 * of the runtime.
 */
#include "engine/android/desktop/MainThreadMailbox.h"

#include <exception>
#include <string>
#include <utility>

namespace engine {
namespace {

// After the input sampling (whose hooks use low orders), before any Update.
constexpr int kDrainHookOrder = 100;

}  // namespace

std::shared_ptr<MainThreadMailbox> MainThreadMailbox::AttachTo(Runtime& runtime) {
  std::shared_ptr<MainThreadMailbox> mailbox(new MainThreadMailbox());
  runtime.AddFrameHook(FramePhase::SampleInput, kDrainHookOrder, [weak = std::weak_ptr<MainThreadMailbox>(mailbox)] {
    if (auto alive = weak.lock()) alive->Drain();
  });
  return mailbox;
}

void MainThreadMailbox::Post(std::function<void()> work) {
  std::lock_guard lock(mutex_);
  posted_.push_back(std::move(work));
}

void MainThreadMailbox::Drain() {
  std::vector<std::function<void()>> due;
  {
    std::lock_guard lock(mutex_);
    // Swapped out so that the work runs without the lock: it may call Post itself, and what it
    // posts then waits for the next drain.
    due.swap(posted_);
  }
  for (auto& work : due) {
    try {
      work();
    } catch (const std::exception& failure) {
      Log::Exception(std::string("Desktop Android side: ") + failure.what());
    }
  }
}

}  // namespace engine
