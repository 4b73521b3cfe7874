#pragma once

#include "engine/android/AndroidSide.h"
#include "engine/android/desktop/DesktopActivity.h"
#include "engine/android/desktop/MainThreadMailbox.h"
#include "engine/core/Runtime.h"

#include <memory>

namespace engine {

// The Android side on the desktop. Speech goes through espeak-ng and plays
// through `runtime`'s audio; runOnUiThread has a thread of its own; the device
// has no auto-rotate setting, so reading it fails as on a device without one;
// moveTaskToBack minimises the window. What the side's threads produce for the
// engine is handed to `runtime`'s main thread at its next frame.
class DesktopAndroidSide final : public AndroidSide {
 public:
  explicit DesktopAndroidSide(Runtime& runtime);

  AndroidRef<AndroidPlayerClass> FindPlayerClass() override;
  AndroidRef<AndroidTextToSpeechClass> FindTextToSpeechClass() override;
  AndroidRef<AndroidLocaleClass> FindLocaleClass() override;
  AndroidRef<AndroidSettingsSystemClass> FindSettingsSystemClass() override;
  AndroidRef<AndroidTextToSpeech> NewTextToSpeech(const AndroidActivity& context,
                                                  std::shared_ptr<AndroidOnInitListener> listener) override;
  AndroidRef<AndroidBundle> NewBundle() override;

 private:
  std::shared_ptr<MainThreadMailbox> mailbox_;
  std::shared_ptr<DesktopActivity> activity_;
};

}  // namespace engine
