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
    if (seen == index) return offset;
    ++seen;
  }
  return text.size();
}

std::string_view Prefix(std::string_view text, std::size_t count) { return text.substr(0, ByteOffset(text, count)); }

}  // namespace engine::Utf8
