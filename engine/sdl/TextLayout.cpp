/*
 * Splits text at line feeds and hands each paragraph over the width limit to LineBreaker, which
 * fills lines with whole words and falls back to characters. Cutting works with byte offsets, but
 * the finished lines carry code point indexes, which LineOfCaret compares with the caret.
 */
#include "engine/sdl/TextLayout.h"

#include "engine/ui/Utf8.h"

namespace engine::sdl {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

std::size_t SkipSpaces(std::string_view text, std::size_t pos) {
  while (pos < text.size() && IsSpace(text[pos])) ++pos;
  return pos;
}

// Spaces before a word count towards it: from 5 in "hello big" the end is 9. A run of words is
// therefore measured with the gaps between them.
std::size_t WordEnd(std::string_view text, std::size_t pos) {
  pos = SkipSpaces(text, pos);
  while (pos < text.size() && !IsSpace(text[pos])) ++pos;
  return pos;
}

std::size_t NextCharEnd(std::string_view text, std::size_t pos) {
  return pos + Utf8::ByteOffset(text.substr(pos), 1);
}

// Holds references to the measure and the output vector, so it must not outlive the BreakLines
// call that makes it.
class LineBreaker {
 public:
  LineBreaker(int maxWidth, const TextMeasure& measure, std::vector<TextLine>& lines)
      : maxWidth_(maxWidth), measure_(measure), lines_(lines) {}

  // At one pixel per character and a limit of 3, "abcdefg hi" becomes "abc", "def", "g" and "hi",
  // with first characters 0, 3, 6 and 8.
  void Break(std::string_view paragraph, std::size_t paragraphFirstChar) {
    std::size_t start = 0;
    do {
      std::size_t end = LongestWordRun(paragraph, start);
      // Not even the first word fits. The character run takes at least one character, so the loop
      // moves on even at a limit of 0.
      if (end == start) end = LongestCharRun(paragraph, start);
      const std::string_view line = paragraph.substr(start, end - start);
      lines_.push_back({std::string(line), paragraphFirstChar + Utf8::Length(paragraph.substr(0, start)),
                        measure_(line)});
      start = SkipSpaces(paragraph, end);
    } while (start < paragraph.size());
  }

 private:
  bool Fits(std::string_view piece) const { return measure_(piece) <= maxWidth_; }

  // The end of the most whole words from `start` that fit.
  std::size_t LongestWordRun(std::string_view text, std::size_t start) const {
    std::size_t fit = start;
    while (fit < text.size()) {
      const std::size_t next = WordEnd(text, fit);
      if (!Fits(text.substr(start, next - start))) break;
      fit = next;
    }
    return fit;
  }

  // The end of the most characters from `start` that fit, at least one.
  std::size_t LongestCharRun(std::string_view text, std::size_t start) const {
    std::size_t fit = NextCharEnd(text, start);
    while (fit < text.size()) {
      const std::size_t next = NextCharEnd(text, fit);
      if (!Fits(text.substr(start, next - start))) break;
      fit = next;
    }
    return fit;
  }

  int maxWidth_;
  const TextMeasure& measure_;
  std::vector<TextLine>& lines_;
};

}  // namespace

std::vector<TextLine> BreakLines(std::string_view text, std::optional<int> maxWidth, const TextMeasure& measure) {
  std::vector<TextLine> lines;
  std::size_t paragraphStart = 0;
  std::size_t firstChar = 0;
  while (true) {
    const std::size_t feed = text.find('\n', paragraphStart);
    std::string_view paragraph = text.substr(paragraphStart, feed == std::string_view::npos ? text.size() - paragraphStart
                                                                                            : feed - paragraphStart);
    // Counted before the carriage return is removed, as it still takes a place in the whole text:
    // in "ab\r\ncd" the second line starts at 3 + 1 = 4.
    const std::size_t paragraphChars = Utf8::Length(paragraph);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    const int width = measure(paragraph);
    if (!maxWidth || width <= *maxWidth || paragraph.empty()) {
      lines.push_back({std::string(paragraph), firstChar, width});
    } else {
      LineBreaker(*maxWidth, measure, lines).Break(paragraph, firstChar);
    }
    // Leaving only after a line was added means that empty text gives one empty line, and the
    // result is never empty.
    if (feed == std::string_view::npos) break;
    firstChar += paragraphChars + 1;
    paragraphStart = feed + 1;
  }
  return lines;
}

std::size_t LineOfCaret(const std::vector<TextLine>& lines, std::size_t caret) {
  std::size_t index = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The last line starting at or before the caret wins, so a caret among the spaces dropped at a
    // break stays on the line before it.
    if (lines[i].firstChar <= caret) index = i;
  }
  return index;
}

}  // namespace engine::sdl
