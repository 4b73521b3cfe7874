#include "engine/android/AndroidSide.h"

#include <mutex>
#include <utility>

namespace engine {
namespace {

std::mutex currentMutex;
std::shared_ptr<AndroidSide> current;

}  // namespace

void AndroidSide::SetCurrent(std::shared_ptr<AndroidSide> side) {
  std::shared_ptr<AndroidSide> previous;
  {
    std::lock_guard lock(currentMutex);
    previous = std::exchange(current, std::move(side));
  }
  // The previous side may stop its threads as it goes: not under the lock.
  previous.reset();
}

std::shared_ptr<AndroidSide> AndroidSide::Current() {
  std::lock_guard lock(currentMutex);
  if (!current) throw AndroidException("java.lang.UnsatisfiedLinkError", "no Android runtime is available on this platform");
  return current;
}

AndroidRef<AndroidActivity> AndroidSide::ReadCurrentActivity() {
  const auto playerClass = FindPlayerClass();
  return playerClass->currentActivity();
}

}  // namespace engine
