#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::Utf8 {

// Text positions counted in code points, over UTF-8 strings.

// The number of code points (a stray continuation byte counts as none).
std::size_t Length(std::string_view text);
// The byte offset of code point `index`, or text.size() past the end.
std::size_t ByteOffset(std::string_view text, std::size_t index);
// The first `count` code points.
std::string_view Prefix(std::string_view text, std::size_t count);
// The code point that starts at byte `offset`, moving `offset` past it; a
// malformed or cut-short sequence gives U+FFFD and moves on by one byte.
char32_t Next(std::string_view text, std::size_t& offset);

}  // namespace engine::Utf8
