#pragma once

#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"

#include <string_view>

namespace engine {

// How wide a line of text is set, for layouts that size a box to its text
// (a label's pill). The backend that draws text installs one that measures
// with its fonts; without one (headless runs) the width is estimated from the
// number of characters.
class TextMetrics : public Service {
 public:
  // The estimate's average advance of a character, as a share of the font size.
  static constexpr float kEstimatedAdvance = 0.55f;
  static constexpr float kEstimatedBoldAdvance = 0.6f;

  ~TextMetrics() override = default;

  static TextMetrics& Get();

  // The width in canvas units of `text` set on one line at `fontSize` canvas
  // units in `font` (bold when asked; headings always are).
  virtual float LineWidth(std::string_view text, TextFont font, bool bold, int fontSize) const;
  // The same for a text element's own text and settings.
  float LineWidth(const Text& text) const { return LineWidth(text.text, text.font, text.bold, text.fontSize); }
};

}  // namespace engine
