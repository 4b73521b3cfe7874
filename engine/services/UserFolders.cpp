#include "engine/services/UserFolders.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace engine {
namespace {

// The XDG variable when it holds an absolute path (the convention says to
// ignore relative ones), else the fallback below the home folder.
std::filesystem::path XdgFolder(const char* variable, const std::filesystem::path& homeRelativeFallback) {
  const char* value = std::getenv(variable);
  if (value != nullptr && value[0] == '/') return std::filesystem::path(value) / UserFolders::kAppFolderName;
  return UserFolders::Home() / homeRelativeFallback / UserFolders::kAppFolderName;
}

}  // namespace

std::filesystem::path UserFolders::Home() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr) {
    return entry->pw_dir;
  }
  return ".";
}

std::filesystem::path UserFolders::Config() { return XdgFolder("XDG_CONFIG_HOME", ".config"); }

std::filesystem::path UserFolders::Data() { return XdgFolder("XDG_DATA_HOME", std::filesystem::path(".local") / "share"); }

}  // namespace engine
