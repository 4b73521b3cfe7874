#pragma once

#include "engine/core/Runtime.h"

namespace quorvex {

// Starts the speech bridge once, after the first scene of `runtime` has
// loaded (its objects are awake, none has started), and hooks its shut-down to
// the quit event. Call before the first scene is loaded.
void InstallNativeTTS(engine::Runtime& runtime);

}  // namespace quorvex
