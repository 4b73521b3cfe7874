#include "engine/sdl/TextLayout.h"

#include "engine/ui/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::sdl {
namespace {

// Every character is 10 pixels wide.
constexpr int kCharWidth = 10;
// Counts code points, not bytes: "ÄÖÜ" is 6 bytes long but measures 30.
int Measure(std::string_view text) { return static_cast<int>(Utf8::Length(text)) * kCharWidth; }

std::vector<std::string> Texts(const std::vector<TextLine>& lines) {
  std::vector<std::string> texts;
  for (const TextLine& line : lines) texts.push_back(line.text);
  return texts;
}

struct BreakCase {
  std::string name;
  std::string text;
  std::optional<int> maxWidth;
  std::vector<std::string> lines;
};

class BreakLinesTest : public ::testing::TestWithParam<BreakCase> {};

TEST_P(BreakLinesTest, LinesAreAsExpected) {
  EXPECT_EQ(Texts(BreakLines(GetParam().text, GetParam().maxWidth, Measure)), GetParam().lines);
}

// A line may fill the width exactly: "thigh bone" has 10 characters and measures 100 at a limit of
// 100. The long word has 19 characters, which at 8 to a line gives 8, 8 and 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, BreakLinesTest,
    ::testing::Values(BreakCase{"FitsOnOneLine", "femur", 100, {"femur"}},
                      BreakCase{"NoLimitNeverWraps", "the long thigh bone", std::nullopt, {"the long thigh bone"}},
                      BreakCase{"WrapsAtSpaces", "the long thigh bone", 100, {"the long", "thigh bone"}},
                      BreakCase{"SpacesAtABreakAreDropped", "ab    cd", 40, {"ab", "cd"}},
                      BreakCase{"LongWordIsBrokenBetweenCharacters", "sternocleidomastoid", 80,
                                {"sternocl", "eidomast", "oid"}},
                      BreakCase{"LineFeedsBreak", "one\ntwo\n\nthree", std::nullopt, {"one", "two", "", "three"}},
                      BreakCase{"CarriageReturnsAreNotShown", "one\r\ntwo", std::nullopt, {"one", "two"}},
                      BreakCase{"MultibyteCharactersCountOnce", "ÄÖÜ äöü", 30, {"ÄÖÜ", "äöü"}},
                      BreakCase{"NarrowerThanOneCharacterStillProgresses", "abc", 5, {"a", "b", "c"}},
                      BreakCase{"EmptyTextIsOneEmptyLine", "", 50, {""}}),
    [](const auto& info) { return info.param.name; });

TEST(BreakLines, LinesKnowWhereTheyStartAndHowWideTheyAre) {
  // Positions count characters of the whole text, including the spaces and line feeds that no line
  // shows. "Äf" starts at 6, and "gh" at 9 although its byte offset is 10.
  const std::vector<TextLine> lines = BreakLines("ab cd\nÄf gh", 30, Measure);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].firstChar, 0u);
  EXPECT_EQ(lines[1].firstChar, 3u);
  EXPECT_EQ(lines[2].firstChar, 6u);
  EXPECT_EQ(lines[3].firstChar, 9u);
  EXPECT_EQ(lines[2].width, 2 * kCharWidth);
}

TEST(LineOfCaret, CaretBelongsToTheLastLineStartingAtOrBeforeIt) {
  // The lines start at 0, 3 and 6. Caret 2 stands before the dropped space and stays on the first
  // line; caret 8 is the end of the text and belongs to the last.
  const std::vector<TextLine> lines = BreakLines("ab cd ef", 20, Measure);
  EXPECT_EQ(LineOfCaret(lines, 0), 0u);
  EXPECT_EQ(LineOfCaret(lines, 2), 0u);
  EXPECT_EQ(LineOfCaret(lines, 3), 1u);
  EXPECT_EQ(LineOfCaret(lines, 8), 2u);
}

TEST(Utf8Next, DecodesEachCodePointAndReplacesBrokenOnes) {
  struct Case {
    std::string name;
    std::string text;
    std::u32string expected;
  };
  // Broken input costs one replacement character per bad byte, and a good byte after it is kept:
  // the "A" after a lone lead byte still decodes.
  const std::vector<Case> cases = {
      {"ascii", "Ab", U"Ab"},
      {"two, three and four bytes", "\xC4\xB0\xE2\x82\xAC\xF0\x9F\x98\x80", U"\u0130\u20AC\U0001F600"},
      {"a stray continuation byte", "a\x80" "b", U"a\uFFFDb"},
      {"a sequence cut short at the end", "a\xE2\x82", U"a\uFFFD\uFFFD"},
      {"a lead byte followed by no continuation", "\xC4" "A", U"\uFFFDA"},
  };
  for (const Case& c : cases) {
    std::u32string decoded;
    // Next moves offset past what it decoded, also for broken bytes; otherwise this loop would not
    // end.
    for (std::size_t offset = 0; offset < c.text.size();) decoded += Utf8::Next(c.text, offset);
    EXPECT_EQ(decoded, c.expected) << c.name;
  }
}

}  // namespace
}  // namespace engine::sdl
