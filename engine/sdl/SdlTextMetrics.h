#pragma once

#include "engine/sdl/FontLibrary.h"
#include "engine/ui/TextMetrics.h"

namespace engine::sdl {

// Measures lines with the fonts that draw them: the face the text would be
// set in, at a large pixel size, scaled back to canvas units.
class SdlTextMetrics : public TextMetrics {
 public:
  // Lines are measured at this many pixels per canvas unit, and at this
  // pixel size at least, so that the rounding of glyph advances to whole
  // pixels stays small for small font sizes too.
  static constexpr int kMeasureScale = 4;
  static constexpr int kLeastMeasurePixels = 64;

  explicit SdlTextMetrics(FontLibrary& fonts) : fonts_(fonts) {}

  float LineWidth(std::string_view text, TextFont font, bool bold, int fontSize) const override;

 private:
  FontLibrary& fonts_;
};

}  // namespace engine::sdl
