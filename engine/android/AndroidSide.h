#pragma once

#include "engine/android/AndroidActivity.h"
#include "engine/android/AndroidBundle.h"
#include "engine/android/AndroidLocaleClass.h"
#include "engine/android/AndroidOnInitListener.h"
#include "engine/android/AndroidPlayerClass.h"
#include "engine/android/AndroidRef.h"
#include "engine/android/AndroidSettingsSystemClass.h"
#include "engine/android/AndroidTextToSpeech.h"
#include "engine/android/AndroidTextToSpeechClass.h"

#include <memory>

namespace engine {

// The Android side that the app's Android code talks to: its classes (found by
// name, each handle released after use) and the constructors of its objects.
// Every operation may throw AndroidException.
//
// One side is current for the whole process: the app sets the desktop one at
// start-up, tests a scripted fake. With none set, Current() fails the way a
// missing Android runtime does. The side is used from several threads.
class AndroidSide {
 public:
  virtual ~AndroidSide() = default;

  static void SetCurrent(std::shared_ptr<AndroidSide> side);
  // The current side; throws AndroidException when there is none.
  static std::shared_ptr<AndroidSide> Current();

  // The player class's currentActivity, read through a class handle that is
  // released before this returns (null when the app has no activity).
  AndroidRef<AndroidActivity> ReadCurrentActivity();

  virtual AndroidRef<AndroidPlayerClass> FindPlayerClass() = 0;
  virtual AndroidRef<AndroidTextToSpeechClass> FindTextToSpeechClass() = 0;
  virtual AndroidRef<AndroidLocaleClass> FindLocaleClass() = 0;
  virtual AndroidRef<AndroidSettingsSystemClass> FindSettingsSystemClass() = 0;

  // new android.speech.tts.TextToSpeech(context, listener): the speech service
  // starts in the background and reports to `listener` on a thread of its own.
  // The listener must be a proxy of kOnInitListenerInterface.
  virtual AndroidRef<AndroidTextToSpeech> NewTextToSpeech(const AndroidActivity& context,
                                                          std::shared_ptr<AndroidOnInitListener> listener) = 0;
  // new android.os.Bundle()
  virtual AndroidRef<AndroidBundle> NewBundle() = 0;
};

}  // namespace engine
