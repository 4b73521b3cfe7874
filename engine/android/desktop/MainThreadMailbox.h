#pragma once

#include "engine/core/Runtime.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

// Work posted from any thread and run on the engine's main thread, at the
// input step of the next frame of the runtime it is attached to. The engine's
// services (audio, the window) are used from the main thread only, so the
// desktop Android side's threads hand their results over through this.
class MainThreadMailbox {
 public:
  // A mailbox drained by `runtime`'s frames. The runtime's hook holds it
  // weakly: once the last owner lets it go, the hook does nothing.
  static std::shared_ptr<MainThreadMailbox> AttachTo(Runtime& runtime);

  void Post(std::function<void()> work);
  // Runs what was posted before this call, in order (the main thread does).
  void Drain();

 private:
  MainThreadMailbox() = default;

  std::mutex mutex_;
  std::vector<std::function<void()>> posted_;
};

}  // namespace engine
