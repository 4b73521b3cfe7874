/*
 * Measures a line in the face chosen for its text at an enlarged pixel size and scales the width
 * back, handing over to the base class when there is no font or the measurement fails.
 */
#include "engine/sdl/SdlTextMetrics.h"

#include <algorithm>
#include <string>

namespace engine::sdl {

float SdlTextMetrics::LineWidth(std::string_view text, TextFont font, bool bold, int fontSize) const {
  if (text.empty() || fontSize <= 0) return 0.0f;
  const int face = fonts_.Choose({font, bold}, text);
  // Font size 10 gives max(40, 64) = 64 pixels, so a measured width of 128 comes back as 128 * 10
  // / 64 = 20 units.
  const int pixels = std::max(fontSize * kMeasureScale, kLeastMeasurePixels);
  TTF_Font* ttf = fonts_.Get(face, pixels);
  int width = 0;
  int height = 0;
  if (ttf == nullptr || TTF_SizeUTF8(ttf, std::string(text).c_str(), &width, &height) != 0) {
    return TextMetrics::LineWidth(text, font, bold, fontSize);
  }
  return static_cast<float>(width) * static_cast<float>(fontSize) / static_cast<float>(pixels);
}

}  // namespace engine::sdl
