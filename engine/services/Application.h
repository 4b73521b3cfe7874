#pragma once

#include "engine/core/Event.h"
#include "engine/core/Runtime.h"

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

// The platforms a build can run on; players are built apps, editors the
// authoring tool's play mode.
enum class RuntimePlatform {
  LinuxPlayer,
  WindowsPlayer,
  OSXPlayer,
  IPhonePlayer,
  Android,
  LinuxEditor,
  WindowsEditor,
  OSXEditor,
};

const char* RuntimePlatformName(RuntimePlatform platform);

// The app as the platform sees it: its data folder, platform and version,
// opening links, quitting and sending the window to the background.
class Application : public Service {
 public:
  using UrlOpener = std::function<void(const std::string& url)>;

  explicit Application(Runtime& runtime);
  static Application& Get();

  // The app's own persistent data folder (RuntimeOptions.dataDir, else
  // $XDG_DATA_HOME/quorvex); made on first use.
  const std::filesystem::path& persistentDataPath();

  // The platform this build runs on; tests set another to see how the app behaves there.
  RuntimePlatform platform() const { return platform_; }
  void SetPlatform(RuntimePlatform platform) { platform_ = platform; }

  // The version the app was built with ("0.1.0").
  const std::string& version() const { return version_; }

  // Hands `url` to the opener: by default the desktop's "xdg-open", spawned
  // with the URL as its one argument (no shell), not waited for.
  void OpenURL(const std::string& url);
  void SetUrlOpener(UrlOpener opener);
  static void OpenWithDesktopOpener(const std::string& url);

  // Asks the main loop to end; the quit event follows when it does.
  void Quit();
  Event<>& quitting();

  // Sends the window to the background (the back key). The window backend
  // sets the hook; without one nothing happens.
  void MinimizeWindow();
  void SetMinimizeHook(std::function<void()> hook);

 private:
  Runtime& runtime_;
  std::filesystem::path dataDir_;
  bool dataDirMade_ = false;
  RuntimePlatform platform_;
  std::string version_;
  UrlOpener opener_;
  std::function<void()> minimizeHook_;
};

}  // namespace engine
