#pragma once

#include "engine/android/AndroidActivity.h"
#include "engine/android/desktop/MainThreadMailbox.h"
#include "engine/android/desktop/WorkerThread.h"

#include <memory>

namespace engine {

// The desktop's stand-in for the app's activity: a user-interface thread of
// its own for runOnUiThread, and the window for moveTaskToBack, which is
// minimised on the main thread at the start of the next frame.
class DesktopActivity final : public AndroidActivity {
 public:
  explicit DesktopActivity(std::shared_ptr<MainThreadMailbox> mailbox);

  AndroidRef<AndroidContentResolver> getContentResolver() override;
  bool moveTaskToBack(bool nonRoot) override;
  void runOnUiThread(std::shared_ptr<AndroidRunnable> action) override;

 private:
  std::shared_ptr<MainThreadMailbox> mailbox_;
  WorkerThread uiThread_;
};

}  // namespace engine
