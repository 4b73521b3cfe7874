/*
 * Checks how an utterance picks its locale and gets its id. The language cases script the fake's
 * answer for a tag, speak once, and compare the locale call and the warnings. The id tests first
 * pin UtcTicks to known dates, then use it to bracket the tick counts found in the ids of real
 * utterances.
 */
#include "SpeechBridgeFixture.h"
#include "platform/UtteranceId.h"

#include <chrono>
#include <cstdint>
#include <regex>
#include <string>
#include <vector>

namespace quorvex {
namespace {

using engine::FakeAndroidSide;
using testsupport::SpeechBridgeFixture;

struct LanguageCase {
  const char* passed;      // the language tag handed to Speak
  const char* localeTag;   // what the locale is made from
  std::int32_t setLanguageResult;
  bool warned;
};

class NativeTTSLanguageTest : public SpeechBridgeFixture, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(NativeTTSLanguageTest, LocaleUsesHyphensAndAMissingLanguageIsWarnedAboutButSpoken) {
  const LanguageCase& c = GetParam();
  // Keyed by the hyphenated tag, since that is the form the locale is made from.
  fake->SetLanguageResult(c.localeTag, c.setLanguageResult);
  MakeReady();

  NativeTTS::Speak("Heart", c.passed);

  const auto calls = fake->calls();
  // Searched from the end because MakeReady's own utterance has already made a locale for
  // kLanguage.
  const auto last = std::find_if(calls.rbegin(), calls.rend(),
                                 [](const auto& call) { return call.operation == FakeAndroidSide::kForLanguageTag; });
  ASSERT_NE(last, calls.rend());
  EXPECT_EQ(last->arguments, std::vector<std::string>{c.localeTag});
  EXPECT_EQ(fake->spokenTexts().back(), "Heart");
  if (c.warned) {
    // The warning quotes the tag as passed: fr_FR is looked up as fr-FR but reported as fr_FR.
    EXPECT_EQ(Warnings(), std::vector<std::string>{std::string("[NativeTTS] Language not available: ") + c.passed});
  } else {
    EXPECT_TRUE(Warnings().empty());
  }
  EXPECT_TRUE(Errors().empty());
}

// Results of 0 and 1 pass quietly, while -1 and -2 warn; the text is spoken in all five cases.
INSTANTIATE_TEST_SUITE_P(Tags, NativeTTSLanguageTest,
                         ::testing::Values(LanguageCase{"pt_BR", "pt-BR", 1, false},
                                           LanguageCase{"en-US", "en-US", 0, false},
                                           LanguageCase{"fr_FR", "fr-FR", -1, true},
                                           LanguageCase{"zh_Hant_TW", "zh-Hant-TW", -2, true},
                                           LanguageCase{"xx-YY", "xx-YY", -2, true}));

TEST(UtcTicksTest, CountsHundredNanosecondsFromYearOne) {
  using std::chrono::system_clock;
  EXPECT_EQ(UtcTicks(system_clock::time_point{}), 621'355'968'000'000'000);  // 1970-01-01
  const auto y2k = system_clock::time_point{std::chrono::seconds(946'684'800)};
  EXPECT_EQ(UtcTicks(y2k), 630'822'816'000'000'000);  // 2000-01-01
  // 250 ns is two and a half ticks of 100 ns, and the half is cut off.
  EXPECT_EQ(UtcTicks(y2k + std::chrono::nanoseconds(250)), 630'822'816'000'000'002);
}

using NativeTTSUtteranceIdTest = SpeechBridgeFixture;

TEST_F(NativeTTSUtteranceIdTest, EachIdIsThePrefixAndTheTickCountReadWhenIssued) {
  // Taken before MakeReady because "Earlier" gets an id too and is the first one checked.
  const std::int64_t before = UtcTicks(std::chrono::system_clock::now());
  MakeReady();
  NativeTTS::Speak("Heart", testsupport::kLanguage);
  NativeTTS::Speak("Lung", testsupport::kLanguage);
  const std::int64_t after = UtcTicks(std::chrono::system_clock::now());

  const std::regex form("QuorvexTTS_([0-9]+)");
  std::int64_t previous = before;
  for (const auto& utterance : fake->utterances()) {
    std::smatch match;
    ASSERT_TRUE(std::regex_match(utterance.utteranceId, match, form)) << utterance.utteranceId;
    const std::int64_t ticks = std::stoll(match[1].str());
    // Equal is allowed, as two utterances may be issued within one tick.
    EXPECT_GE(ticks, previous);
    EXPECT_LE(ticks, after);
    previous = ticks;
  }
  // Guards the loop above, which would pass on an empty list.
  EXPECT_EQ(fake->utterances().size(), 3u);
}

}  // namespace
}  // namespace quorvex
