#pragma once

#include "engine/android/AndroidContentResolver.h"
#include "engine/android/AndroidRef.h"
#include "engine/android/AndroidRunnable.h"

#include <memory>

namespace engine {

// The app's android.app.Activity: also the context of the objects it makes.
// Every operation may throw AndroidException.
class AndroidActivity {
 public:
  virtual ~AndroidActivity() = default;

  virtual AndroidRef<AndroidContentResolver> getContentResolver() = 0;
  // Sends the activity's whole task to the background; true when it moved.
  virtual bool moveTaskToBack(bool nonRoot) = 0;
  // Runs `action` on the activity's user-interface thread, later.
  virtual void runOnUiThread(std::shared_ptr<AndroidRunnable> action) = 0;
};

}  // namespace engine
