#include "engine/sdl/SdlTextMetrics.h"

#include <string>

namespace engine::sdl {

float SdlTextMetrics::LineWidth(std::string_view text, TextFont font, bool bold, int fontSize) const {
  if (text.empty() || fontSize <= 0) return 0.0f;
  const int face = fonts_.Choose({font, bold}, text);
  TTF_Font* ttf = fonts_.Get(face, fontSize * kMeasureScale);
  int width = 0;
  int height = 0;
  if (ttf == nullptr || TTF_SizeUTF8(ttf, std::string(text).c_str(), &width, &height) != 0) {
    return TextMetrics::LineWidth(text, font, bold, fontSize);
  }
  return static_cast<float>(width) / static_cast<float>(kMeasureScale);
}

}  // namespace engine::sdl
