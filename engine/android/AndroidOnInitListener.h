#pragma once

#include "engine/android/AndroidProxy.h"

#include <cstdint>

namespace engine {

inline constexpr const char* kOnInitListenerInterface = "android.speech.tts.TextToSpeech$OnInitListener";

// The start-up listener of a speech object: the Android side calls onInit once,
// on a thread of its own choosing, when the speech service has started or
// failed to start.
class AndroidOnInitListener : public AndroidProxy {
 public:
  using AndroidProxy::AndroidProxy;

  virtual void onInit(std::int32_t status) = 0;
};

}  // namespace engine
