#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::sdl {

// One line of a laid-out text.
struct TextLine {
  std::string text;
  std::size_t firstChar = 0;  // code point index of its first character in the whole text
  int width = 0;              // pixels
};

// The width of a piece of text in pixels, as the font draws it.
using TextMeasure = std::function<int(std::string_view)>;

// Breaks UTF-8 text into lines: at every line feed, and, with a width limit,
// at spaces so that no line is wider than the limit; a word wider than the
// limit on its own is broken between characters. The spaces at a break are
// dropped. Text without a line feed that fits is one line.
std::vector<TextLine> BreakLines(std::string_view text, std::optional<int> maxWidth, const TextMeasure& measure);

// The index of the line that shows the caret at code point `caret`.
std::size_t LineOfCaret(const std::vector<TextLine>& lines, std::size_t caret);

}  // namespace engine::sdl
