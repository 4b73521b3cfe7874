/*
 * Routes window changes to the main thread through the mailbox and runnables to a thread that this
 * object owns.
 */
#include "engine/android/desktop/DesktopActivity.h"

#include "engine/services/Application.h"

#include <utility>

namespace engine {
namespace {

class DesktopContentResolver final : public AndroidContentResolver {};

}  // namespace

DesktopActivity::DesktopActivity(std::shared_ptr<MainThreadMailbox> mailbox)
    : mailbox_(std::move(mailbox)), uiThread_("Desktop user-interface thread") {}

AndroidRef<AndroidContentResolver> DesktopActivity::getContentResolver() {
  return AndroidRef<AndroidContentResolver>(std::make_shared<DesktopContentResolver>());
}

bool DesktopActivity::moveTaskToBack(bool /*nonRoot*/) {
  mailbox_->Post([] { Application::Get().MinimizeWindow(); });
  // Reports acceptance only: the window is minimised later, when the mailbox is drained.
  return true;
}

void DesktopActivity::runOnUiThread(std::shared_ptr<AndroidRunnable> action) {
  // Checked here so that the caller gets the exception; once queued, a null runnable would be
  // dereferenced on the worker.
  if (!action) throw AndroidException("java.lang.NullPointerException", "runOnUiThread was given no runnable");
  uiThread_.Post([action = std::move(action)] { action->run(); });
}

}  // namespace engine
