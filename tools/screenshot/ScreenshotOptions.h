#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quorvex::screenshot {

struct ScreenshotOptions {
  static constexpr int kDefaultFrames = 30;
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

  std::string scene;  // empty: the game's first scene
  int frames = kDefaultFrames;
  int width = kDefaultWidth;
  int height = kDefaultHeight;
  std::filesystem::path output;
  std::filesystem::path contentDir;  // empty: the game's content folder
  // How a game scene is shown before the shot (--pose boy,basic,play,miss,...):
  // the boy setting when loading, then steps played in order through the
  // scene's controls (GamePoser::Steps).
  bool boy = false;
  std::vector<std::string> pose;
  // The interface language to show (--language German); empty: the stored one.
  std::string language;
  // Controls pressed one after the other once the scene is shown (--press
  // Canvas/TopBar/SettingsButton,...): paths of objects, the first name an
  // active root object's, each taking a click; `frames` counts from the last.
  std::vector<std::string> presses;
};

// Reads "--scene NAME --frames N --size WxH --content DIR --pose LIST --language NAME --press PATHS
// --out FILE.png"; --out is required. Throws std::invalid_argument with what is wrong.
ScreenshotOptions ParseScreenshotOptions(const std::vector<std::string>& arguments);

inline constexpr const char* kScreenshotUsage =
    "usage: quorvex-screenshot --out FILE.png [--scene NAME] [--frames N] [--size WIDTHxHEIGHT] [--content DIR]\n"
    "       [--pose STEP,...]   steps: boy (before loading), basic, parts, play, study, labels, back, miss, gameover, review\n"
    "       [--language NAME] [--press PATH,PATH...]";

}  // namespace quorvex::screenshot
