/*
 * Checks how culture names steer the formatting of percentages and whole numbers, upper-casing and
 * word order, and how a POSIX locale name becomes a culture name. Formatting and casing are tables
 * of input, culture and expected text, and a failure prints the input with its culture. The last
 * test changes environment variables between calls to show that the current culture is looked up
 * afresh.
 */
#include "engine/services/Culture.h"

#include "engine/testing/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

constexpr std::string_view kInvariant = Culture::kInvariant;

struct PercentCase {
  float fraction;
  std::string_view culture;
  std::string expected;
};

// 0.125f is exactly 12.5 percent and must give 13, where rounding halves to even would give 12.
// 0.015f lies slightly below 0.015, yet 2 is expected, so the float's tiny error must not push a
// half down. -0.001f rounds to zero and must lose its minus sign.
TEST(Culture, PercentFormatRoundsHalvesAwayFromZero) {
  const std::vector<PercentCase> cases = {
      {0.71f, "en-US", "71%"},      {0.71f, "de-DE", "71 %"},    {0.71f, "tr-TR", "%71"},
      {0.71f, kInvariant, "71 %"},  {0.125f, "en-US", "13%"},    {0.135f, "en-US", "14%"},
      {0.005f, "en-US", "1%"},      {0.0049f, "en-US", "0%"},    {0.015f, "de-DE", "2 %"},
      {0.0f, "en-US", "0%"},        {1.0f, "tr-TR", "%100"},     {-0.125f, "en-US", "-13%"},
      {-0.001f, "en-US", "0%"},     {12.345f, "en-US", "1,235%"}, {0.5f, kInvariant, "50 %"},
      {0.71f, "fr-FR", "71 %"},
  };
  for (const PercentCase& c : cases) {
    EXPECT_EQ(Culture::FormatP0(c.fraction, c.culture), c.expected) << c.fraction << " in \"" << c.culture << "\"";
  }
}

struct NumberCase {
  double value;
  std::string_view culture;
  std::string expected;
};

// 2.5 gives 3 and 102.5 gives 103, where rounding to even would give 2 and 102. -2.5 goes away
// from zero to -3, while -0.4 becomes "0" without a sign.
TEST(Culture, NumberFormatGroupsAndRoundsHalvesAwayFromZero) {
  const std::vector<NumberCase> cases = {
      {2.5, "en-US", "3"},           {3.5, "en-US", "4"},           {1234.5, "en-US", "1,235"},
      {1234.5, "de-DE", "1.235"},    {1234.5, kInvariant, "1,235"}, {1234567.0, "tr-TR", "1.234.567"},
      {1234.0, "es-ES", "1.234"},    {-2.5, "en-US", "-3"},         {-0.4, "en-US", "0"},
      {0.0, "de-DE", "0"},           {999.49, "en-US", "999"},      {102.5, "pt-BR", "103"},
  };
  for (const NumberCase& c : cases) {
    EXPECT_EQ(Culture::FormatN0(c.value, c.culture), c.expected) << c.value << " in \"" << c.culture << "\"";
  }
}

struct UpperCase {
  std::string text;
  std::string_view culture;
  std::string expected;
};

// Turkish pairs i with İ and ı with I, unlike the other cultures here. The German ß grows into SS,
// so the result can have more letters than the input.
TEST(Culture, UpperCaseFollowsTheCulture) {
  const std::vector<UpperCase> cases = {
      {"istanbul", "tr-TR", "İSTANBUL"},     {"istanbul", "en-US", "ISTANBUL"},
      {"istanbul", kInvariant, "ISTANBUL"},  {"ılık", "tr-TR", "ILIK"},
      {"müdigkeit", "de-DE", "MÜDIGKEIT"},   {"straße", "de-DE", "STRASSE"},
      {"perfect!", "en-US", "PERFECT!"},     {"", "en-US", ""},
  };
  for (const UpperCase& c : cases) {
    EXPECT_EQ(Culture::ToUpper(c.text, c.culture), c.expected) << c.text << " in \"" << c.culture << "\"";
  }
}

std::vector<std::string> Sorted(std::vector<std::string> words, std::string_view culture) {
  // std::sort needs a strict ordering, so words that compare equal must give false here; hence < 0
  // and not <= 0.
  std::sort(words.begin(), words.end(),
            [culture](const std::string& a, const std::string& b) { return Culture::Compare(a, b, culture) < 0; });
  return words;
}

TEST(Culture, ComparisonIsLinguisticNotByCodePoint) {
  // By code point Ä would come after B; here it sorts next to A.
  EXPECT_EQ(Sorted({"Birne", "Äpfel", "Apfel"}, "de-DE"), (std::vector<std::string>{"Apfel", "Äpfel", "Birne"}));
  EXPECT_EQ(Sorted({"banana", "Cherry", "apple"}, "en-US"), (std::vector<std::string>{"apple", "banana", "Cherry"}));
  // After the equal digit the letters decide regardless of case, so 1atlas comes before 1Femur
  // although 'F' has the lower code.
  EXPECT_EQ(Sorted({"1Hyoid", "1Femur", "2Atlas", "1atlas"}, "en-US"),
            (std::vector<std::string>{"1atlas", "1Femur", "1Hyoid", "2Atlas"}));
  EXPECT_EQ(Culture::Compare("Äpfel", "Äpfel", "de-DE"), 0);
  EXPECT_LT(Culture::Compare("a", "A", "en-US"), 0);  // lower case first when letters tie
  EXPECT_GT(Culture::Compare("Birne", "Äpfel", kInvariant), 0);
}

// The encoding after the dot and the modifier after the @ are dropped, the underscore becomes a
// hyphen and the case is normalized, so EN_us gives en-US.
TEST(Culture, ALocaleNameGivesItsCultureAndTheCLocaleTheInvariantOne) {
  const std::vector<std::pair<std::string_view, std::string>> cases = {
      {"de_DE.UTF-8", "de-DE"}, {"pt_BR", "pt-BR"}, {"tr_TR.UTF-8@euro", "tr-TR"}, {"fr", "fr"},
      {"EN_us", "en-US"},       {"C", ""},          {"C.UTF-8", ""},              {"POSIX", ""},
      {"", ""},
  };
  for (const auto& [locale, culture] : cases) EXPECT_EQ(Culture::FromLocaleName(locale), culture) << locale;
}

TEST(Culture, TheCurrentCultureIsTheProcessLocaleReadAtEachCall) {
  ScopedEnvironment environment;
  environment.SetLocale("tr_TR.UTF-8");
  EXPECT_EQ(Culture::Current(), "tr-TR");
  // LC_ALL outranks LANG, so it has to go before LANG can show an effect.
  environment.Set("LC_ALL", std::nullopt);
  environment.Set("LANG", "de_DE.UTF-8");
  EXPECT_EQ(Culture::Current(), "de-DE");
  environment.Set("LC_MESSAGES", "C");
  EXPECT_EQ(Culture::Current(), std::string(kInvariant)) << "LC_MESSAGES comes before LANG";
}

}  // namespace
}  // namespace engine
