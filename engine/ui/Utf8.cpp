/*
 * Counts, cuts and decodes UTF-8 text by code point. Length and ByteOffset count the bytes that
 * start a character, without checking that sequences are well formed, while Next validates the
 * lead byte, the length and the continuation bytes.
 */
#include "engine/ui/Utf8.h"

namespace engine::Utf8 {
namespace {

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u; }

}  // namespace

std::size_t Length(std::string_view text) {
  std::size_t count = 0;
  for (const char byte : text) {
    if (!IsContinuation(byte)) ++count;
  }
  return count;
}

std::size_t ByteOffset(std::string_view text, std::size_t index) {
  std::size_t seen = 0;
  for (std::size_t offset = 0; offset < text.size(); ++offset) {
    if (IsContinuation(text[offset])) continue;
    // An index at or past the character count falls out of the loop and gives the text's size, so
    // Prefix then returns the whole text.
    if (seen == index) return offset;
    ++seen;
  }
  return text.size();
}

std::string_view Prefix(std::string_view text, std::size_t count) { return text.substr(0, ByteOffset(text, count)); }

char32_t Next(std::string_view text, std::size_t& offset) {
  constexpr char32_t kReplacement = 0xFFFD;
  // The offset must lie inside the text. Malformed input moves it by one byte, so a decoding loop
  // still advances.
  const auto lead = static_cast<unsigned char>(text[offset]);
  int length = 0;
  char32_t code = 0;
  if (lead < 0x80u) {
    ++offset;
    return lead;
  } else if ((lead & 0xE0u) == 0xC0u) {
    length = 2;
    code = lead & 0x1Fu;
  } else if ((lead & 0xF0u) == 0xE0u) {
    length = 3;
    code = lead & 0x0Fu;
  } else if ((lead & 0xF8u) == 0xF0u) {
    length = 4;
    code = lead & 0x07u;
  } else {
    ++offset;
    return kReplacement;
  }
  if (offset + static_cast<std::size_t>(length) > text.size()) {
    ++offset;
    return kReplacement;
  }
  for (int i = 1; i < length; ++i) {
    const char byte = text[offset + static_cast<std::size_t>(i)];
    if (!IsContinuation(byte)) {
      ++offset;
      return kReplacement;
    }
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    code = (code << 6) | (static_cast<unsigned char>(byte) & 0x3Fu);
  }
  offset += static_cast<std::size_t>(length);
  return code;
}

}  // namespace engine::Utf8
