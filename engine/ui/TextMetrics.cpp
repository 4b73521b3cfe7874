/*
 * Estimates a line's width from its character count: ten regular characters at size 20 give 10 *
 * 0.55 * 20 = 110 units.
 */
#include "engine/ui/TextMetrics.h"

#include "engine/ui/Utf8.h"

namespace engine {

TextMetrics& TextMetrics::Get() { return Runtime::Current().GetService<TextMetrics>(); }

float TextMetrics::LineWidth(std::string_view text, TextFont font, bool bold, int fontSize) const {
  const float advance = bold || font == TextFont::Heading ? kEstimatedBoldAdvance : kEstimatedAdvance;
  return static_cast<float>(Utf8::Length(text)) * advance * static_cast<float>(fontSize);
}

}  // namespace engine
