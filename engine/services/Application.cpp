/*
 * Answers the app's questions about its platform, version and data folder, and passes its requests
 * on to whoever can carry them out. Quitting goes to the Runtime, while opening links and
 * minimising go through replaceable callbacks, which do nothing when empty. The constructor
 * installs the desktop opener, which checks the URL, spawns a child process and leaves a detached
 * thread to wait for it.
 */
#include "engine/services/Application.h"

#include "engine/services/UserFolders.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>

#ifndef QUORVEX_VERSION
#error "QUORVEX_VERSION must hold the project version"
#endif

extern char** environ;

namespace engine {
namespace {

constexpr const char* kDesktopOpener = "xdg-open";

// The order of the tests matters: __APPLE__ is defined for iOS and macOS alike, so the narrower
// test with QUORVEX_IOS comes first. No branch yields an editor platform; those values come only
// through SetPlatform.
constexpr RuntimePlatform BuildPlatform() {
#if defined(__ANDROID__)
  return RuntimePlatform::Android;
#elif defined(__APPLE__) && defined(QUORVEX_IOS)
  return RuntimePlatform::IPhonePlayer;
#elif defined(__APPLE__)
  return RuntimePlatform::OSXPlayer;
#elif defined(_WIN32)
  return RuntimePlatform::WindowsPlayer;
#else
  return RuntimePlatform::LinuxPlayer;
#endif
}

// A URL begins with a scheme ("mailto:", "https:", "market:"). Anything else
// could be taken by the opener as an option or a local file.
bool HasScheme(const std::string& url) {
  // In "mailto:x" the colon is at 6, so the letter at 0 and the characters 1 to 5 are checked.
  // "-h" fails for want of a colon, and "./a:b" because it starts with a dot.
  const std::size_t colon = url.find(':');
  if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0]))) return false;
  for (std::size_t i = 1; i < colon; ++i) {
    const auto c = static_cast<unsigned char>(url[i]);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

}  // namespace

const char* RuntimePlatformName(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
    case RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
    case RuntimePlatform::OSXPlayer: return "OSXPlayer";
    case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::LinuxEditor: return "LinuxEditor";
    case RuntimePlatform::WindowsEditor: return "WindowsEditor";
    case RuntimePlatform::OSXEditor: return "OSXEditor";
  }
  // Reached only by a value that is none of the enumerators, such as one cast from an integer.
  return "Unknown";
}

Application::Application(Runtime& runtime)
    : runtime_(runtime),
      dataDir_(runtime.options().dataDir.empty() ? UserFolders::Data() : runtime.options().dataDir),
      platform_(BuildPlatform()),
      version_(QUORVEX_VERSION),
      opener_(&Application::OpenWithDesktopOpener) {}

Application& Application::Get() { return Runtime::Current().GetService<Application>(); }

const std::filesystem::path& Application::persistentDataPath() {
  if (!dataDirMade_) {
    // Set before the attempt, so a failure is logged once and not tried again. The path is
    // returned even then, and callers must expect that the folder may not exist.
    dataDirMade_ = true;
    std::error_code ec;
    std::filesystem::create_directories(dataDir_, ec);
    if (ec) Log::Error("Application: cannot create the data folder " + dataDir_.string() + ": " + ec.message());
  }
  return dataDir_;
}

void Application::OpenURL(const std::string& url) {
  if (opener_) opener_(url);
}

void Application::SetUrlOpener(UrlOpener opener) { opener_ = std::move(opener); }

void Application::OpenWithDesktopOpener(const std::string& url) {
  if (!HasScheme(url)) {
    Log::Error("Application: not opening \"" + url + "\": it is not a URL");
    return;
  }
  // posix_spawnp takes an array of non-const char pointers, so the program name and the URL are
  // copied into strings that can supply them.
  std::string program = kDesktopOpener;
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  const int error = ::posix_spawnp(&child, kDesktopOpener, nullptr, nullptr, argv, environ);
  // posix_spawnp returns the error number itself instead of setting errno.
  if (error != 0) {
    Log::Error(std::string("Application: cannot start ") + kDesktopOpener + ": " + std::strerror(error));
    return;
  }
  // Reap the opener when it ends, without making the caller wait for it.
  std::thread([child] {
    // The thread outlives this call, so it holds its own copy of the pid. A wait interrupted by a
    // signal is started again, as otherwise the ended child would remain a zombie.
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

void Application::Quit() { runtime_.RequestQuit(); }

Event<>& Application::quitting() { return runtime_.quitting(); }

void Application::MinimizeWindow() {
  if (minimizeHook_) minimizeHook_();
}

void Application::SetMinimizeHook(std::function<void()> hook) { minimizeHook_ = std::move(hook); }

}  // namespace engine
