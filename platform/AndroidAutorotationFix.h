#pragma once

#include "engine/core/Component.h"

namespace quorvex {

// Lets the screen turn with the device only while the device's own
// auto-rotate setting is on. The setting is read each time the app gains
// focus, so a change made while the app was in the background takes effect on
// return. A failure to read it (no Android side, no such setting) ends the
// focus handling with the error and changes nothing.
class AndroidAutorotationFix : public engine::Component {
  ENGINE_COMPONENT(AndroidAutorotationFix)

 public:
  // True until the first reading, then the value last read.
  static bool AutoRotationOn;

  void OnApplicationFocus(bool haveFocus) override;

  // Puts AutoRotationOn back to its first value.
  static void ResetForTests();

 private:
  static void ToggleAutoRotation();
  static bool DeviceAutoRotationIsOn();
};

}  // namespace quorvex
