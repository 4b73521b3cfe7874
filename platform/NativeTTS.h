#pragma once

#include "engine/android/AndroidActivity.h"
#include "engine/android/AndroidRef.h"
#include "engine/android/AndroidTextToSpeech.h"
#include "engine/core/Event.h"
#include "engine/core/Runtime.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace quorvex {

// Speaks short texts (section names) through the Android speech service. The
// service is started once after the first scene has loaded; while it starts,
// the latest request waits and is spoken when it is ready. Every utterance
// flushes the queue, so a new name cuts off the one being spoken. Failures go
// to the log with the prefix "[NativeTTS] " and never reach the caller.
//
// Threads: requests, start attempts and the shut-down run on the engine's main
// thread; the start-up report arrives on a thread of the Android side's
// choosing; the request that waited for it is spoken on the activity's
// user-interface thread. stateMutex guards the flags, the waiting request,
// the activity, the listener and the two constants; ttsMutex guards the speech
// object and is held for the whole of an utterance, so the object is never
// replaced or released while it speaks. ttsMutex is taken before stateMutex,
// and no Android call is made while stateMutex is held.
class NativeTTS {
 public:
  NativeTTS() = delete;

  // Speaks `text` in the language of `languageTag` ("en-US", "pt_BR"); a
  // blank text does nothing.
  static void Speak(std::string_view text, std::string_view languageTag);
  // Stops what is being spoken once the service is ready.
  static void Stop();

  // The bridge lives as long as the process; tests put it back to its first
  // state: the speech object is shut down and released, every field cleared.
  static void ResetForTests();

 private:
  friend void InstallNativeTTS(engine::Runtime& runtime);
  class TTSInitListener;

  static void Initialize();
  static void InitAndroid();
  static void SpeakAndroid(const std::string& text, const std::string& languageTag);
  static void SpeakAndroidInternal(const std::string& text, const std::string& languageTag);
  static void Shutdown();
  // Stops, shuts down and releases `tts`, swallowing failures; under ttsMutex.
  static void ReleaseSpeechObject();

  static engine::AndroidRef<engine::AndroidActivity> activity;
  static engine::AndroidRef<engine::AndroidTextToSpeech> tts;
  static std::shared_ptr<TTSInitListener> initListener;
  static bool androidReady;
  static bool androidInitializing;
  static std::int32_t androidSuccess;
  static std::int32_t queueFlush;
  static std::string pendingText;  // empty: no request waits
  static std::string pendingLanguage;

  static std::mutex stateMutex;
  static std::mutex ttsMutex;
  // The id of Shutdown's quit listener, so Initialize hooks it once. It is
  // owned by the listener, so it expires with the runtime whose event held it
  // (main thread only).
  static std::weak_ptr<const engine::ListenerId> quitListener;
};

}  // namespace quorvex
