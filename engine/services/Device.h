#pragma once

#include "engine/core/Runtime.h"

#include <string>
#include <string_view>

namespace engine {

enum class DeviceType { Unknown, Handheld, Console, Desktop };

// "Unknown", "Handheld", "Console" or "Desktop".
const char* DeviceTypeName(DeviceType type);

// What the machine says about itself, read once when the service is made.
class Device : public Service {
 public:
  Device();
  static Device& Get();

  // The product name of the machine, else its hardware name ("x86_64").
  const std::string& model() const { return model_; }
  DeviceType type() const { return type_; }
  // The system's name and version and the kernel release
  // ("Debian GNU/Linux 12 (bookworm), Linux 6.1.0-18-amd64").
  const std::string& operatingSystem() const { return operatingSystem_; }

  // The PRETTY_NAME value of an os-release text, unquoted; empty when absent.
  static std::string PrettyNameOfOsRelease(std::string_view osRelease);

 private:
  std::string model_;
  DeviceType type_;
  std::string operatingSystem_;
};

}  // namespace engine
