#pragma once

#include "engine/android/AndroidBundle.h"
#include "engine/android/AndroidLocale.h"

#include <cstdint>
#include <string>

namespace engine {

// An android.speech.tts.TextToSpeech object. Its operations may be called from
// any thread and may throw AndroidException; the integer results are the
// platform's status codes (SUCCESS, ERROR, the LANG_ values).
class AndroidTextToSpeech {
 public:
  virtual ~AndroidTextToSpeech() = default;

  // Below 0: the language is missing or not supported, and the current one stays.
  virtual std::int32_t setLanguage(const AndroidLocale& locale) = 0;
  virtual std::int32_t setSpeechRate(float rate) = 0;
  virtual std::int32_t setPitch(float pitch) = 0;
  virtual std::int32_t speak(const std::string& text, std::int32_t queueMode, const AndroidBundle& params,
                             const std::string& utteranceId) = 0;
  // Drops what is being spoken and everything queued.
  virtual std::int32_t stop() = 0;
  // Releases the speech service; the object speaks no more.
  virtual void shutdown() = 0;
};

}  // namespace engine
