#pragma once

#include "engine/core/Event.h"
#include "engine/core/Runtime.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A language the app offers: its name ("English") and culture name ("en-US").
struct Language {
  std::string name;
  std::string culture;
};

// The interface language and the translations of the interface terms, read
// on first use from the text resource "Localization/Languages":
//
//   { "languages": [ { "name": "English", "culture": "en-US" }, ... ],
//     "terms": { "Player": { "English": "Player", "German": "Spieler", ... }, ... } }
//
// The current language is kept in Prefs under "CurrentLanguage"; until one is
// chosen it follows the system locale (LC_ALL, LC_MESSAGES, LANG) when that
// language is offered, else English. Main thread only.
class Localization : public Service {
 public:
  static constexpr const char* kTermsResource = "Localization/Languages";
  static constexpr const char* kLanguagePrefsKey = "CurrentLanguage";
  static constexpr const char* kDefaultLanguage = "English";
  static constexpr const char* kDefaultCulture = "en-US";

  explicit Localization(Runtime& runtime);
  static Localization& Get();

  const std::vector<Language>& languages();
  const std::string& currentLanguage();
  const std::string& currentCulture();

  // Makes an offered language current, keeps it in Prefs (saved at once) and
  // raises languageChanged. False, changing nothing, for a name not offered.
  bool SetLanguage(std::string_view name);
  Event<>& languageChanged() { return languageChanged_; }

  // The term's text in the current language, else in English, else the term itself.
  std::string Translate(std::string_view term);

  // The offered language for a POSIX locale name ("de_DE.UTF-8" gives German;
  // "de_AT" too, by its language), or nullptr when none is offered.
  const Language* LanguageForLocale(std::string_view locale);
  // The locale of the user's messages: LC_ALL, else LC_MESSAGES, else LANG.
  static std::string SystemLocaleName();

 private:
  using Translations = std::map<std::string, std::string, std::less<>>;  // by language name

  void EnsureLoaded();
  void ReadContent();
  void ReadLanguages(const nlohmann::json& list);
  void ReadTerms(const nlohmann::json& terms);
  void ChooseStartLanguage();
  const Language* FindLanguage(std::string_view name) const;
  const Language& DefaultLanguage() const;

  Runtime& runtime_;
  bool loaded_ = false;
  std::vector<Language> languages_;
  std::map<std::string, Translations, std::less<>> terms_;
  std::size_t current_ = 0;  // index into languages_
  Event<> languageChanged_;
};

}  // namespace engine
