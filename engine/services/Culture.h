#pragma once

#include <string>
#include <string_view>

namespace engine {

// Culture rules by culture name ("en-US", "de-DE", "tr-TR"), through ICU.
// The empty name is the invariant culture: English rules without a region,
// whose percent format writes the number, a space and "%".
// Formatters and collators are made once per culture and thread.
class Culture {
 public:
  static constexpr std::string_view kInvariant = "";

  // Upper case by the culture's rules (in Turkish "i" becomes "İ").
  static std::string ToUpper(std::string_view text, std::string_view culture);

  // A whole number with the culture's group separators ("1,235" in en-US,
  // "1.235" in de-DE); halves are rounded away from zero.
  static std::string FormatN0(double value, std::string_view culture);

  // A fraction as a whole percentage in the culture's percent format ("71%"
  // in en-US, "71 %" in de-DE, "%71" in tr-TR); halves are rounded away from
  // zero, judged on the float's shortest decimal form (0.005f gives "1%").
  // A space between number and sign is an ordinary space.
  static std::string FormatP0(float fraction, std::string_view culture);

  // The culture name of a POSIX locale name: "de_DE.UTF-8" gives "de-DE",
  // "pt_BR" gives "pt-BR", "tr" gives "tr"; "C", "POSIX" and "" give the
  // invariant culture.
  static std::string FromLocaleName(std::string_view locale);
  // The platform's current culture, whose rules number formats, upper-casing
  // and sorting of shown texts follow: on the desktop the process locale
  // (LC_ALL, else LC_MESSAGES, else LANG), read at each call.
  static std::string Current();

  // The culture's linguistic order: negative when `a` sorts before `b`,
  // zero when they are equal, positive after.
  static int Compare(std::string_view a, std::string_view b, std::string_view culture);
};

}  // namespace engine
