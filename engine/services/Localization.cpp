/*
 * Serves interface texts in the current language from tables that are read once, on the first call
 * that needs them. Loading takes the JSON text from Resources, fills the language list and the
 * term table, makes sure at least one language exists, and then picks the start language from
 * Prefs, the system locale or the default. The current language is an index into the list, which
 * is not changed after loading, so references and pointers into it stay valid for the life of the
 * service. Switching language updates the index and Prefs before listeners are told.
 */
#include "engine/services/Localization.h"

#include "engine/services/Prefs.h"
#include "engine/services/Resources.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cstdlib>

namespace engine {
namespace {

constexpr const char* kLocaleVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  // The cast matters because std::tolower is undefined for negative values, which a plain char can
  // hold for bytes above 127.
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lowered;
}

// "de_DE.UTF-8@euro" -> {"de", "de-de"}; "C" and "POSIX" name no language.
struct LocaleName {
  std::string language;
  std::string culture;
};

LocaleName ParseLocale(std::string_view locale) {
  // Cutting the suffix first lets "C.UTF-8" be recognised as "C" below. Without a suffix the
  // search gives npos and the whole text is kept.
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (locale.empty() || locale == "C" || locale == "POSIX") return {};
  std::string culture = Lowered(locale);
  for (char& c : culture) {
    if (c == '_') c = '-';
  }
  // A locale without a region gives the same text twice: "de" becomes {"de", "de"}.
  return {culture.substr(0, culture.find('-')), culture};
}

}  // namespace

Localization::Localization(Runtime& runtime) : runtime_(runtime) {}

Localization& Localization::Get() { return Runtime::Current().GetService<Localization>(); }

const std::vector<Language>& Localization::languages() {
  EnsureLoaded();
  return languages_;
}

const std::string& Localization::currentLanguage() {
  EnsureLoaded();
  // The index is in range here because loading leaves at least one entry in the list.
  return languages_[current_].name;
}

const std::string& Localization::currentCulture() {
  EnsureLoaded();
  return languages_[current_].culture;
}

bool Localization::SetLanguage(std::string_view name) {
  EnsureLoaded();
  const Language* language = FindLanguage(name);
  if (language == nullptr) {
    Log::Warning("Localization: \"" + std::string(name) + "\" is not an offered language");
    return false;
  }
  // FindLanguage returns a pointer into the vector, so the subtraction gives its index.
  current_ = static_cast<std::size_t>(language - languages_.data());
  Prefs& prefs = runtime_.GetService<Prefs>();
  prefs.SetString(kLanguagePrefsKey, language->name);
  prefs.Save();
  // Raised last, so a listener that asks for the current language or translates a term already
  // gets the new one. It is raised even if the same language is set again.
  languageChanged_.Invoke();
  return true;
}

std::string Localization::Translate(std::string_view term) {
  EnsureLoaded();
  const auto entry = terms_.find(term);
  if (entry == terms_.end()) return std::string(term);
  // When the current language is the default, the second lookup just repeats the first. If English
  // is not offered, the fallback is the first language listed.
  const std::string* byPreference[] = {&languages_[current_].name, &DefaultLanguage().name};
  for (const std::string* language : byPreference) {
    const auto text = entry->second.find(*language);
    if (text != entry->second.end()) return text->second;
  }
  return std::string(term);
}

const Language* Localization::LanguageForLocale(std::string_view locale) {
  EnsureLoaded();
  const LocaleName wanted = ParseLocale(locale);
  if (wanted.language.empty()) return nullptr;
  // Exact cultures are tried over the whole list first. With "de-DE" and "de-AT" offered in that
  // order, "de_AT" finds the second, while "de_CH" falls to the loop below and gets the first.
  for (const Language& language : languages_) {
    if (Lowered(language.culture) == wanted.culture) return &language;
  }
  for (const Language& language : languages_) {
    if (ParseLocale(language.culture).language == wanted.language) return &language;
  }
  return nullptr;
}

std::string Localization::SystemLocaleName() {
  for (const char* variable : kLocaleVariables) {
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] != '\0') return value;
  }
  return {};
}

void Localization::EnsureLoaded() {
  if (loaded_) return;
  // Set before the work starts because ChooseStartLanguage can call LanguageForLocale, which calls
  // EnsureLoaded again; set later, the two would recurse without end.
  loaded_ = true;
  ReadContent();
  // Has to come before ChooseStartLanguage, since DefaultLanguage takes the front of the list when
  // English is not found.
  if (languages_.empty()) languages_.push_back({kDefaultLanguage, kDefaultCulture});
  ChooseStartLanguage();
}

void Localization::ReadContent() {
  const std::optional<std::string> text = runtime_.GetService<Resources>().LoadText(kTermsResource);
  if (!text) {
    Log::Error(std::string("Localization: the resource \"") + kTermsResource + "\" is missing; only English is offered");
    return;
  }
  // With exceptions off, malformed text yields a discarded value, which is tested next.
  const nlohmann::json root = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded() || !root.is_object()) {
    Log::Error(std::string("Localization: \"") + kTermsResource + "\" is not a JSON object; only English is offered");
    return;
  }
  // The two sections are read independently, so a missing or mistyped one is passed over and the
  // other still counts.
  if (const auto list = root.find("languages"); list != root.end() && list->is_array()) ReadLanguages(*list);
  if (const auto terms = root.find("terms"); terms != root.end() && terms->is_object()) ReadTerms(*terms);
}

void Localization::ReadLanguages(const nlohmann::json& list) {
  for (const nlohmann::json& entry : list) {
    // The contains tests must come before the lookups: operator[] on a const JSON object is
    // undefined for a key that is not there.
    const bool valid = entry.is_object() && entry.contains("name") && entry["name"].is_string() && entry.contains("culture") &&
                       entry["culture"].is_string();
    if (!valid) {
      Log::Error("Localization: skipping a language without a \"name\" and a \"culture\" text: " + entry.dump());
      continue;
    }
    const std::string name = entry["name"].get<std::string>();
    if (FindLanguage(name) != nullptr) {
      Log::Error("Localization: the language \"" + name + "\" is listed twice");
      continue;
    }
    languages_.push_back({name, entry["culture"].get<std::string>()});
  }
}

void Localization::ReadTerms(const nlohmann::json& terms) {
  for (const auto& [term, texts] : terms.items()) {
    if (!texts.is_object()) {
      Log::Error("Localization: the term \"" + term + "\" has no texts by language");
      continue;
    }
    Translations& translations = terms_[term];
    for (const auto& [language, text] : texts.items()) {
      // An empty text counts as not translated yet.
      if (text.is_string() && !text.get_ref<const std::string&>().empty()) translations[language] = text.get<std::string>();
    }
  }
}

void Localization::ChooseStartLanguage() {
  // A stored name that is no longer offered is treated like no choice. The language picked here is
  // not written to Prefs, so the locale keeps deciding at each start until SetLanguage is called.
  const Language* chosen = FindLanguage(runtime_.GetService<Prefs>().GetString(kLanguagePrefsKey));
  if (chosen == nullptr) chosen = LanguageForLocale(SystemLocaleName());
  if (chosen == nullptr) chosen = &DefaultLanguage();
  current_ = static_cast<std::size_t>(chosen - languages_.data());
}

// Matches the exact name, case included. It does not trigger loading, because loading itself uses
// it to spot duplicates.
const Language* Localization::FindLanguage(std::string_view name) const {
  for (const Language& language : languages_) {
    if (language.name == name) return &language;
  }
  return nullptr;
}

const Language& Localization::DefaultLanguage() const {
  const Language* english = FindLanguage(kDefaultLanguage);
  return english != nullptr ? *english : languages_.front();
}

}  // namespace engine
