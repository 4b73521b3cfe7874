#pragma once

#include <optional>
#include <string>

namespace quorvex {

// A text resource as read: its path and its text (empty when it is missing).
struct TextResource {
  std::string path;
  std::optional<std::string> text;
};

// Where a topic's section data file and section names file lie among the
// text resources, and which names file applies.
class SectionFiles {
 public:
  SectionFiles() = delete;

  static inline const std::string kLatin = "Latin";
  static inline const std::string kFallbackLanguage = "English";

  // "Game/" + N + "/" + N + "-Data".
  static std::string DataPath(const std::string& resourceName);
  // "Game/" + N + "/" + N + "-" + language.
  static std::string NamesPath(const std::string& resourceName, const std::string& language);
  // "Latin" when Latin names are switched on, else the current interface language.
  static std::string NamesLanguage();

  static TextResource LoadData(const std::string& resourceName);
  // The names file of NamesLanguage(), else the English one; when neither
  // exists, the English path with no text.
  static TextResource LoadNames(const std::string& resourceName);
};

}  // namespace quorvex
