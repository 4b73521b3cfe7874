#pragma once

#include "engine/android/AndroidContentResolver.h"

#include <cstdint>
#include <string>

namespace engine {

inline constexpr const char* kSettingNotFoundException = "android.provider.Settings$SettingNotFoundException";

// The class android.provider.Settings$System: the device's system settings.
class AndroidSettingsSystemClass {
 public:
  virtual ~AndroidSettingsSystemClass() = default;

  // The setting's integer value; throws AndroidException of class
  // kSettingNotFoundException when the device has no such setting.
  virtual std::int32_t getInt(const AndroidContentResolver& resolver, const std::string& name) = 0;
};

}  // namespace engine
