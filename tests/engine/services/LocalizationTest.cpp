/*
 * Checks which languages are offered, how terms are translated, and how the current language is
 * chosen. A stored choice comes first if it is still offered, then the system locale, then
 * English. Choosing a language stores it in Prefs and notifies listeners, while following the
 * system locale stores nothing. The first fixture uses the regular content, and the second writes
 * its own language file to try gaps and damage. In both, files and variables are put in place
 * before the service is first asked for.
 */
#include "engine/services/Localization.h"
#include "engine/services/Prefs.h"
#include "engine/testing/TemporaryFolder.h"
#include "engine/testing/TestRuntime.h"
#include "tests/engine/services/ServicesTestSupport.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testsupport::ScopedEnvironment;
using testsupport::WriteText;

// Runs with the given system locale (LANG), nothing in LC_ALL or LC_MESSAGES.
class LocalizationTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the runtime already exists when the variables
  // change. The tests therefore rely on the service reading the locale later, when it is first
  // used.
  explicit LocalizationTest(const std::string& lang = "en_US.UTF-8") {
    environment.Set("LC_ALL", std::nullopt);
    environment.Set("LC_MESSAGES", std::nullopt);
    environment.Set("LANG", lang);
  }
  // Fetched anew at each call, so that no reference is held across an app restart.
  Localization& localization() { return app.runtime().GetService<Localization>(); }

  // Declared before the app and therefore destroyed after it, so the variables stay under control
  // for the app's whole life.
  ScopedEnvironment environment;
  TestRuntime app;
};

TEST_F(LocalizationTest, OffersTheContentsLanguagesWithTheirCultures) {
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"English", "en-US"}, {"Spanish", "es-ES"}, {"German", "de-DE"},
      {"French", "fr-FR"},  {"Turkish", "tr-TR"}, {"Portuguese", "pt-BR"}};
  std::vector<std::pair<std::string, std::string>> offered;
  // The vectors are compared element by element, so the order of the languages counts as well.
  for (const Language& language : localization().languages()) offered.emplace_back(language.name, language.culture);
  EXPECT_EQ(offered, expected);
  EXPECT_EQ(app.logs().entries().size(), 0u);
}

TEST_F(LocalizationTest, TermsTranslateAndUnknownTermsStayAsTheyAre) {
  EXPECT_EQ(localization().Translate("Player"), "Player");
  ASSERT_TRUE(localization().SetLanguage("German"));
  EXPECT_EQ(localization().Translate("Player"), "Spieler");
  // A term without an entry comes back unchanged, so callers get a text to show in any case.
  EXPECT_EQ(localization().Translate("No such term"), "No such term");
  EXPECT_EQ(localization().Translate(""), "");
}

TEST_F(LocalizationTest, TheLanguageChosenIsKeptInPrefsAndOutlivesTheSystemLocale) {
  int changes = 0;
  localization().languageChanged().AddListener([&changes] { ++changes; });
  ASSERT_TRUE(localization().SetLanguage("Turkish"));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(app.runtime().GetService<Prefs>().GetString(Localization::kLanguagePrefsKey), "Turkish");

  // The system now says French, so Turkish after the restart can only come from the stored choice.
  environment.Set("LANG", "fr_FR.UTF-8");
  app.Restart(TestRuntime::RestartMode::AfterCrash);  // the choice was saved at once
  EXPECT_EQ(localization().currentLanguage(), "Turkish");
  EXPECT_EQ(localization().currentCulture(), "tr-TR");
}

TEST_F(LocalizationTest, ALanguageNotOfferedChangesNothing) {
  ASSERT_TRUE(localization().SetLanguage("Spanish"));
  EXPECT_FALSE(localization().SetLanguage("Klingon"));
  // Names must match exactly: "spanish" in lower case is refused although Spanish is offered.
  EXPECT_FALSE(localization().SetLanguage("spanish"));
  EXPECT_EQ(localization().currentLanguage(), "Spanish");
  EXPECT_EQ(app.runtime().GetService<Prefs>().GetString(Localization::kLanguagePrefsKey), "Spanish");
}

TEST_F(LocalizationTest, AStoredNameThatIsNotOfferedFallsBackToTheSystemLocale) {
  // The unknown name is stored before this test first asks for the localization service, which
  // then meets it while choosing its language.
  app.runtime().GetService<Prefs>().SetString(Localization::kLanguagePrefsKey, "Klingon");
  environment.Set("LANG", "pt_BR.UTF-8");
  EXPECT_EQ(localization().currentLanguage(), "Portuguese");
}

// One combination of locale variables and the language it must lead to; nullopt means that the
// variable is not set.
struct LocaleCase {
  std::optional<std::string> lcAll;
  std::optional<std::string> lcMessages;
  std::optional<std::string> lang;
  std::string language;
};

TEST(LocalizationSystemLocale, StartsInTheSystemLanguageWhenOffered) {
  const std::vector<LocaleCase> cases = {
      {std::nullopt, std::nullopt, "de_DE.UTF-8", "German"},
      {std::nullopt, std::nullopt, "tr_TR.UTF-8", "Turkish"},
      {std::nullopt, std::nullopt, "es_ES", "Spanish"},
      {std::nullopt, std::nullopt, "de_AT.UTF-8@euro", "German"},   // by language when the region is not offered
      {std::nullopt, std::nullopt, "pt_PT.UTF-8", "Portuguese"},
      {std::nullopt, std::nullopt, "ja_JP.UTF-8", "English"},       // not offered
      {std::nullopt, std::nullopt, "C.UTF-8", "English"},
      {std::nullopt, std::nullopt, std::nullopt, "English"},
      {"fr_FR.UTF-8", "tr_TR.UTF-8", "de_DE.UTF-8", "French"},      // LC_ALL first
      {std::nullopt, "tr_TR.UTF-8", "de_DE.UTF-8", "Turkish"},      // then LC_MESSAGES
  };
  for (const LocaleCase& locale : cases) {
    // Names the three variables in a failure message, with "-" for one that is not set.
    SCOPED_TRACE(locale.lcAll.value_or("-") + " " + locale.lcMessages.value_or("-") + " " + locale.lang.value_or("-"));
    ScopedEnvironment environment;
    environment.Set("LC_ALL", locale.lcAll);
    environment.Set("LC_MESSAGES", locale.lcMessages);
    environment.Set("LANG", locale.lang);
    // Each case gets a new runtime, made after the variables are set, so no language carries over
    // from the case before.
    TestRuntime app;
    EXPECT_EQ(app.runtime().GetService<Localization>().currentLanguage(), locale.language);
    // Following the system is no choice of the user: nothing is stored.
    EXPECT_FALSE(app.runtime().GetService<Prefs>().HasKey(Localization::kLanguagePrefsKey));
  }
}

// Content of its own: a term without a text in one language, and broken files.
class LocalizationContentTest : public ::testing::Test {
 protected:
  // The app takes the content folder's path, so the folder must be declared before it. LC_ALL is
  // used because it outranks LC_MESSAGES and LANG, whatever the machine running the tests has set.
  LocalizationContentTest() : app(TestRuntimeOptions{content.path()}) { environment.Set("LC_ALL", "de_DE.UTF-8"); }

  void WriteLanguages(const std::string& text) {
    WriteText(content.path() / "resources" / "Localization" / "Languages.json", text);
  }
  Localization& localization() { return app.runtime().GetService<Localization>(); }

  ScopedEnvironment environment;
  TemporaryFolder content;
  TestRuntime app;
};

// CONTACT has no German text and Basic an empty one; both give the English text. pts has no
// English text, so in English the term itself is returned.
TEST_F(LocalizationContentTest, AMissingTranslationFallsBackToEnglish) {
  WriteLanguages(R"({
    "languages": [{"name": "English", "culture": "en-US"}, {"name": "German", "culture": "de-DE"}],
    "terms": {"EMAIL": {"English": "E-mail", "German": "E-Mail"},
              "CONTACT": {"English": "Contact"},
              "Basic": {"English": "Basic", "German": ""},
              "pts": {"German": "Pkt."}}
  })");
  EXPECT_EQ(localization().currentLanguage(), "German");
  EXPECT_EQ(localization().Translate("EMAIL"), "E-Mail");
  EXPECT_EQ(localization().Translate("CONTACT"), "Contact");
  EXPECT_EQ(localization().Translate("Basic"), "Basic");
  ASSERT_TRUE(localization().SetLanguage("English"));
  EXPECT_EQ(localization().Translate("pts"), "pts");
}

TEST_F(LocalizationContentTest, MissingOrBrokenContentLeavesEnglishAndIsLogged) {
  // The four cases are no file, text that is not JSON, JSON of the wrong kind at the top, and an
  // object whose entries have the wrong kinds.
  for (const std::optional<std::string>& text : std::vector<std::optional<std::string>>{
           std::nullopt, "{ broken", "[]", R"({"languages": [{"name": 3}], "terms": {"Player": "Spieler"}})"}) {
    SCOPED_TRACE(text.value_or("(missing)"));
    // Removes the file of the previous round; otherwise the missing case would depend on its place
    // in the list.
    std::filesystem::remove_all(content.path() / "resources");
    if (text) WriteLanguages(*text);
    // The restart makes the service load again, this time from the content just written.
    app.Restart(TestRuntime::RestartMode::AfterCrash);

    // The locale asks for German, but with no usable content English is the single language left.
    EXPECT_EQ(localization().currentLanguage(), "English");
    EXPECT_EQ(localization().currentCulture(), "en-US");
    EXPECT_EQ(localization().languages().size(), 1u);
    EXPECT_EQ(localization().Translate("Player"), "Player");
    EXPECT_GE(app.logs().Count(LogLevel::Error), 1u);
  }
}

}  // namespace
}  // namespace engine
