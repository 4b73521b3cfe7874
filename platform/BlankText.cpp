/*
 * Decodes the text one code point at a time and stops at the first that rules blankness out.
 */
#include "platform/BlankText.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace quorvex {

bool IsBlank(std::string_view text) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int32_t>(text.size());
  for (std::int32_t offset = 0; offset < length;) {
    UChar32 codePoint = 0;
    // Advances `offset` itself, and yields a negative code point for an ill-formed sequence.
    U8_NEXT(bytes, offset, length, codePoint);
    if (codePoint < 0 || !u_isUWhiteSpace(codePoint)) return false;
  }
  return true;
}

}  // namespace quorvex
