/*
 * Gathers the machine's model and operating system name in the constructor, from Linux system
 * files and uname, and keeps them as plain strings. Each source may be missing: the next best one
 * takes its place, down to "Unknown", so construction goes on without an error.
 */
#include "engine/services/Device.h"

#include "engine/services/FileIO.h"

#include <sys/utsname.h>

namespace engine {
namespace {

constexpr const char* kProductNameFile = "/sys/devices/virtual/dmi/id/product_name";
constexpr const char* kOsReleaseFiles[] = {"/etc/os-release", "/usr/lib/os-release"};
constexpr std::string_view kPrettyNameKey = "PRETTY_NAME=";
constexpr std::string_view kWhiteSpace = " \t\r\n";

std::string Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(kWhiteSpace);
  return std::string(text.substr(first, last - first + 1));
}

// A shell-style value: "quoted with \"escapes\"", 'single quoted' or bare.
std::string Unquote(std::string_view value) {
  // At least two characters are needed, or a lone quote would count as both the opening and the
  // closing one.
  if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'') {
    return std::string(value.substr(1, value.size() - 2));
  }
  if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::string(value);
  std::string text;
  for (std::size_t i = 1; i + 1 < value.size(); ++i) {
    // A backslash is skipped and the character after it taken literally, unless that character is
    // the closing quote. In "a\"b" the backslash at 2 moves i to 3, and the result is a"b.
    if (value[i] == '\\' && i + 2 < value.size()) ++i;
    text += value[i];
  }
  return text;
}

// A file that cannot be read and one holding only white space both give an empty string, so
// callers test for that alone.
std::string ReadTrimmed(const char* path) {
  const FileRead read = ReadWholeFile(path);
  return read.ok() ? Trim(read.bytes) : std::string();
}

}  // namespace

const char* DeviceTypeName(DeviceType type) {
  switch (type) {
    case DeviceType::Unknown: return "Unknown";
    case DeviceType::Handheld: return "Handheld";
    case DeviceType::Console: return "Console";
    case DeviceType::Desktop: return "Desktop";
  }
  return "Unknown";
}

std::string Device::PrettyNameOfOsRelease(std::string_view osRelease) {
  std::size_t start = 0;
  while (start < osRelease.size()) {
    // The last line may lack a newline; find then returns npos and min cuts it to the text's end.
    const std::size_t end = std::min(osRelease.find('\n', start), osRelease.size());
    const std::string line = Trim(osRelease.substr(start, end - start));
    if (line.starts_with(kPrettyNameKey)) return Unquote(Trim(std::string_view(line).substr(kPrettyNameKey.size())));
    start = end + 1;
  }
  return {};
}

Device::Device() : type_(DeviceType::Desktop) {
  utsname system{};
  const bool haveUname = ::uname(&system) == 0;

  model_ = ReadTrimmed(kProductNameFile);
  if (model_.empty()) model_ = haveUname ? system.machine : "Unknown";

  std::string prettyName;
  for (const char* file : kOsReleaseFiles) {
    const FileRead read = ReadWholeFile(file);
    if (read.ok()) {
      prettyName = PrettyNameOfOsRelease(read.bytes);
      // The first readable file decides, even if it has no pretty name; the second is only a
      // substitute for an unreadable first.
      break;
    }
  }
  const std::string kernel = haveUname ? std::string(system.sysname) + " " + system.release : std::string();
  if (prettyName.empty()) {
    operatingSystem_ = kernel.empty() ? "Unknown" : kernel;
  } else {
    operatingSystem_ = kernel.empty() ? prettyName : prettyName + ", " + kernel;
  }
}

Device& Device::Get() { return Runtime::Current().GetService<Device>(); }

}  // namespace engine
