#include "engine/sdl/TextLayout.h"

#include "engine/ui/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::sdl {
namespace {

// Every character is 10 pixels wide.
constexpr int kCharWidth = 10;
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
  const std::vector<TextLine> lines = BreakLines("ab cd\nÄf gh", 30, Measure);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].firstChar, 0u);
  EXPECT_EQ(lines[1].firstChar, 3u);
  EXPECT_EQ(lines[2].firstChar, 6u);
  EXPECT_EQ(lines[3].firstChar, 9u);
  EXPECT_EQ(lines[2].width, 2 * kCharWidth);
}

TEST(LineOfCaret, CaretBelongsToTheLastLineStartingAtOrBeforeIt) {
  const std::vector<TextLine> lines = BreakLines("ab cd ef", 20, Measure);
  EXPECT_EQ(LineOfCaret(lines, 0), 0u);
  EXPECT_EQ(LineOfCaret(lines, 2), 0u);
  EXPECT_EQ(LineOfCaret(lines, 3), 1u);
  EXPECT_EQ(LineOfCaret(lines, 8), 2u);
}

}  // namespace
}  // namespace engine::sdl
