/*
 * Encodes values by appending them to one growing buffer, in the same layouts that ByteReader
 * decodes. Numbers go out lowest byte first, strings behind a 7-bit encoded length, and characters
 * as UTF-8. Size and range checks come before the first append, so a rejected string or code point
 * leaves the buffer unchanged.
 */
#include "engine/nrbf/ByteWriter.h"

#include <bit>
#include <stdexcept>

namespace engine::nrbf {

namespace {

constexpr std::uint32_t kSevenBitMask = 0x7f;
constexpr std::uint8_t kMoreBytesFlag = 0x80;
constexpr std::uint32_t kMaxCodePoint = 0x10ffff;

}  // namespace

void ByteWriter::WriteBits(std::uint64_t value, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void ByteWriter::WriteInt32(std::int32_t value) { WriteBits(std::bit_cast<std::uint32_t>(value), 4); }

void ByteWriter::WriteString(std::string_view text) {
  if (text.size() > static_cast<std::size_t>(INT32_MAX)) throw std::length_error("string too long for the stream");
  auto length = static_cast<std::uint32_t>(text.size());
  // Every byte but the last carries the more-bytes flag. A length of 300 goes out as AC 02; an
  // empty string still writes a single 0 byte.
  while (length > kSevenBitMask) {
    bytes_.push_back(static_cast<std::uint8_t>((length & kSevenBitMask) | kMoreBytesFlag));
    length >>= 7;
  }
  bytes_.push_back(static_cast<std::uint8_t>(length));
  bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void ByteWriter::WriteCodePoint(std::uint32_t code) {
  if (code > kMaxCodePoint) throw std::invalid_argument("no Unicode code point");
  // The lead byte tells the sequence length and each further byte holds six bits: 0x20ac falls in
  // the three-byte range and becomes E2 82 AC.
  if (code < 0x80) {
    bytes_.push_back(static_cast<std::uint8_t>(code));
  } else if (code < 0x800) {
    bytes_.push_back(static_cast<std::uint8_t>(0xc0 | (code >> 6)));
    bytes_.push_back(static_cast<std::uint8_t>(0x80 | (code & 0x3f)));
  } else if (code < 0x10000) {
    bytes_.push_back(static_cast<std::uint8_t>(0xe0 | (code >> 12)));
    bytes_.push_back(static_cast<std::uint8_t>(0x80 | ((code >> 6) & 0x3f)));
    bytes_.push_back(static_cast<std::uint8_t>(0x80 | (code & 0x3f)));
  } else {
    bytes_.push_back(static_cast<std::uint8_t>(0xf0 | (code >> 18)));
    bytes_.push_back(static_cast<std::uint8_t>(0x80 | ((code >> 12) & 0x3f)));
    bytes_.push_back(static_cast<std::uint8_t>(0x80 | ((code >> 6) & 0x3f)));
    bytes_.push_back(static_cast<std::uint8_t>(0x80 | (code & 0x3f)));
  }
}

}  // namespace engine::nrbf
