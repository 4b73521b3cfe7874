/*
 * Copies the device's auto-rotate setting to the screen's four permitted directions whenever the
 * app gains focus; losing focus does nothing. The last reading is kept in a static flag, shared by
 * the component's instances.
 */
#include "platform/AndroidAutorotationFix.h"

#include "engine/android/AndroidSide.h"
#include "engine/services/Screen.h"

namespace quorvex {
namespace {

constexpr const char* kAutoRotateSetting = "accelerometer_rotation";
constexpr int kSettingOn = 1;

}  // namespace

bool AndroidAutorotationFix::AutoRotationOn = true;

void AndroidAutorotationFix::OnApplicationFocus(bool haveFocus) {
  if (haveFocus) ToggleAutoRotation();
}

void AndroidAutorotationFix::ResetForTests() { AutoRotationOn = true; }

void AndroidAutorotationFix::ToggleAutoRotation() {
  // Read into a local first, so an error thrown by the Android calls leaves both the flag and the
  // screen as they were.
  const bool on = DeviceAutoRotationIsOn();
  AutoRotationOn = on;
  auto& screen = engine::Screen::Get();
  screen.autorotateToPortrait = AutoRotationOn;
  screen.autorotateToPortraitUpsideDown = AutoRotationOn;
  screen.autorotateToLandscapeLeft = AutoRotationOn;
  screen.autorotateToLandscapeRight = AutoRotationOn;
  // The orientation mode is AutoRotation for either reading; only the four direction flags differ.
  screen.SetOrientation(engine::ScreenOrientation::AutoRotation);
}

bool AndroidAutorotationFix::DeviceAutoRotationIsOn() {
  const auto side = engine::AndroidSide::Current();
  const auto activity = side->ReadCurrentActivity();
  const auto resolver = activity->getContentResolver();
  const auto settings = side->FindSettingsSystemClass();
  // A value other than 1 counts as off.
  return settings->getInt(*resolver, kAutoRotateSetting) == kSettingOn;
}

}  // namespace quorvex
