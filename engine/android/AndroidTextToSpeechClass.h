#pragma once

#include <cstdint>

namespace engine {

// The class android.speech.tts.TextToSpeech: its static constants.
class AndroidTextToSpeechClass {
 public:
  virtual ~AndroidTextToSpeechClass() = default;

  virtual std::int32_t SUCCESS() = 0;
  virtual std::int32_t QUEUE_FLUSH() = 0;
};

}  // namespace engine
