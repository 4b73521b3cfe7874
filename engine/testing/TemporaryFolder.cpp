/*
 * Makes a uniquely named folder in the constructor and removes it in the destructor.
 */
#include "engine/testing/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

namespace engine {
namespace {

constexpr const char* kNameTemplate = "quorvex-test-XXXXXX";

}  // namespace

TemporaryFolder::TemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / kNameTemplate).string();
  // mkdtemp replaces the trailing X characters inside pattern itself, so afterwards pattern holds
  // the real path.
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot make a temporary folder " + pattern + ": " + std::strerror(errno));
  }
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // Removal failures land in ec instead of being thrown out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace engine
