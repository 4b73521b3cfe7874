#pragma once

#include <filesystem>

namespace engine {

// The per-user folders of the XDG base-directory convention, each with the
// app's own subfolder "quorvex".
struct UserFolders {
  static constexpr const char* kAppFolderName = "quorvex";

  // $XDG_CONFIG_HOME/quorvex, else ~/.config/quorvex.
  static std::filesystem::path Config();
  // $XDG_DATA_HOME/quorvex, else ~/.local/share/quorvex.
  static std::filesystem::path Data();
  // $HOME, else the home folder of the user's password entry, else the current folder.
  static std::filesystem::path Home();
};

}  // namespace engine
