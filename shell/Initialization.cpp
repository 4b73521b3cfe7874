/*
 * Sets the log filter and the frame rate, then fills in absent settings and saves them.
 */
#include "shell/Initialization.h"

#include "catalogue/MyConstants.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/Prefs.h"

#include <string>
#include <utility>

namespace quorvex {

void Initialization::Start() {
  engine::Runtime& runtime = engine::Runtime::Current();
  runtime.log().SetFilter(engine::LogLevel::Exception);
  runtime.time().SetTargetFrameRate(kTargetFrameRate);

  const std::pair<const std::string&, int> defaults[] = {
      {MyConstants::PP_SOUNDS_ON, 1}, {MyConstants::PP_VOICES_ON, 0}, {MyConstants::PP_INFOWHENFAIL_ON, 1},
      {MyConstants::PP_LATIN_ON, 0},  {MyConstants::PP_FEMALE_ON, 1},
  };
  engine::Prefs& prefs = engine::Prefs::Get();
  for (const auto& [key, value] : defaults) {
    // The test is for the key and not for a value of 0, because 0 is a real choice: sounds that
    // the player switched off stay off at the next start.
    if (!prefs.HasKey(key)) prefs.SetInt(key, value);
  }
  prefs.Save();
}

}  // namespace quorvex
