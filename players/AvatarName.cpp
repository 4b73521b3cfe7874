#include "players/AvatarName.h"

#include <unicode/stringpiece.h>
#include <unicode/unistr.h>

namespace quorvex {
namespace {

// Ill-formed UTF-8 becomes one replacement character per maximal ill-formed
// part, as a UTF-16 peer decoding the same bytes sees it.
icu::UnicodeString Utf16(std::string_view text) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

}  // namespace

bool AvatarName::IsRetired(std::string_view avatar) {
  // Longer than any UTF-16 length of kRetiredLength: no need to convert.
  if (avatar.size() > kRetiredLength * 3) return false;
  return static_cast<std::size_t>(Utf16(avatar).length()) == kRetiredLength;
}

int AvatarName::Digit(std::string_view avatar) {
  // No character takes more than 4 bytes: the characters up to the digit lie in this prefix.
  const icu::UnicodeString units = Utf16(avatar.substr(0, 4 * (kDigitPosition + 1)));
  if (static_cast<std::size_t>(units.length()) <= kDigitPosition) return 0;
  const char16_t unit = units.charAt(static_cast<int32_t>(kDigitPosition));
  return unit >= u'0' && unit <= u'9' ? unit - u'0' : 0;
}

}  // namespace quorvex
