#pragma once

#include "engine/sdl/SdlHandles.h"

#include <filesystem>
#include <map>
#include <optional>

namespace engine::sdl {

// The interface font, found through fontconfig ("DejaVu Sans", else "Noto
// Sans", else the system's sans-serif face), opened once per pixel size.
class FontLibrary {
 public:
  static constexpr int kMinimumPixelSize = 1;
  static constexpr int kMaximumPixelSize = 512;

  FontLibrary();

  // The font at `pixelSize` (clamped to the sizes above); nullptr when the
  // system has no usable font (logged once: texts are then not drawn).
  TTF_Font* Get(int pixelSize);
  const std::optional<std::filesystem::path>& file() const { return file_; }

  // The file of the first family above that fontconfig knows.
  static std::optional<std::filesystem::path> FindFontFile();

 private:
  std::optional<std::filesystem::path> file_;
  std::map<int, FontPtr> fonts_;
  bool failureLogged_ = false;
};

}  // namespace engine::sdl
