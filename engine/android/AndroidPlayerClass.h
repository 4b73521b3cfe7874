#pragma once

#include "engine/android/AndroidActivity.h"
#include "engine/android/AndroidRef.h"

namespace engine {

// The engine's Android player class, which holds the running activity.
class AndroidPlayerClass {
 public:
  virtual ~AndroidPlayerClass() = default;

  // Its static field currentActivity.
  virtual AndroidRef<AndroidActivity> currentActivity() = 0;
};

}  // namespace engine
