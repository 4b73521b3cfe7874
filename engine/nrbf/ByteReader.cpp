/*
 * Decodes numbers, strings and characters from a byte span by moving one cursor forward. Require
 * checks the bytes left before the cursor moves, so a cut-short read is reported at the place
 * where the missing bytes should have begun. ReadString and ReadCodePoint take their input byte by
 * byte through ReadByte, and report malformed input at the offset where the item started instead
 * of where the cursor has got to.
 */
#include "engine/nrbf/ByteReader.h"

#include "engine/nrbf/FormatError.h"

#include <bit>

namespace engine::nrbf {

namespace {

constexpr int kMaxLengthBytes = 5;  // a 7-bit encoded Int32 takes at most five bytes
constexpr std::uint8_t kMoreBytesFlag = 0x80;
constexpr std::uint8_t kSevenBits = 0x7f;
constexpr std::uint32_t kMaxCodePoint = 0x10ffff;

}  // namespace

void ByteReader::FailAt(std::size_t offset, std::string_view message) const {
  throw FormatError("at byte " + std::to_string(offset) + ": " + std::string(message));
}

void ByteReader::Fail(std::string_view message) const { FailAt(offset_, message); }

void ByteReader::Require(std::size_t size, std::string_view what) const {
  if (size > remaining()) Fail("the stream ends inside " + std::string(what));
}

void ByteReader::RequireRoom(std::int64_t count, std::size_t itemSize, std::string_view what) const {
  if (count < 0) Fail("negative count for " + std::string(what));
  // Dividing the bytes left avoids the overflow that count * itemSize could cause. With 10 bytes
  // left and 4-byte items the limit is 2, so a count of 3 fails. An item size of 0 skips the
  // check.
  if (itemSize != 0 && static_cast<std::uint64_t>(count) > remaining() / itemSize) {
    Fail(std::string(what) + " holds " + std::to_string(count) + " items, more than the " +
         std::to_string(remaining()) + " bytes left can hold");
  }
}

std::uint8_t ByteReader::PeekByte(std::string_view what) const {
  Require(1, what);
  return bytes_[offset_];
}

std::uint8_t ByteReader::ReadByte(std::string_view what) {
  Require(1, what);
  return bytes_[offset_++];
}

std::uint64_t ByteReader::ReadBits(std::size_t size, std::string_view what) {
  Require(size, what);
  std::uint64_t value = 0;
  // The first byte is the lowest: 01 02 gives 0x0201. Each byte is widened before the shift, since
  // a shift of 32 or more would be undefined on an int.
  for (std::size_t i = 0; i < size; ++i) value |= static_cast<std::uint64_t>(bytes_[offset_ + i]) << (8 * i);
  offset_ += size;
  return value;
}

std::int32_t ByteReader::ReadInt32(std::string_view what) {
  return std::bit_cast<std::int32_t>(static_cast<std::uint32_t>(ReadBits(4, what)));
}

std::string ByteReader::ReadString(std::string_view what) {
  const std::size_t start = offset_;
  std::uint64_t length = 0;
  for (int i = 0;; ++i) {
    if (i == kMaxLengthBytes) FailAt(start, "the length of " + std::string(what) + " is not a valid 7-bit encoded number");
    const std::uint8_t byte = ReadByte(what);
    // Low seven bits come first: AC 02 gives 0x2c + (2 << 7) = 300. Five bytes can carry 35 bits,
    // hence the 64-bit sum and the range check after the loop.
    length |= static_cast<std::uint64_t>(byte & kSevenBits) << (7 * i);
    if ((byte & kMoreBytesFlag) == 0) break;
  }
  if (length > static_cast<std::uint64_t>(INT32_MAX)) FailAt(start, "the length of " + std::string(what) + " is out of range");
  Require(static_cast<std::size_t>(length), what);
  std::string text(reinterpret_cast<const char*>(bytes_.data() + offset_), static_cast<std::size_t>(length));
  offset_ += static_cast<std::size_t>(length);
  return text;
}

std::uint32_t ByteReader::ReadCodePoint(std::string_view what) {
  const std::size_t start = offset_;
  const std::uint8_t lead = ReadByte(what);
  int continuation = 0;
  std::uint32_t code = 0;
  if (lead < 0x80) {
    return lead;
  } else if ((lead & 0xe0) == 0xc0) {
    continuation = 1;
    code = lead & 0x1f;
  } else if ((lead & 0xf0) == 0xe0) {
    continuation = 2;
    code = lead & 0x0f;
  } else if ((lead & 0xf8) == 0xf0) {
    continuation = 3;
    code = lead & 0x07;
  } else {
    FailAt(start, std::string(what) + " is no UTF-8 character");
  }
  for (int i = 0; i < continuation; ++i) {
    const std::uint8_t byte = ReadByte(what);
    // Every byte after the lead must look like 10xxxxxx and adds six bits: E2 82 AC gives 0x20ac.
    if ((byte & 0xc0) != 0x80) FailAt(start, std::string(what) + " is no UTF-8 character");
    code = (code << 6) | (byte & 0x3f);
  }
  // A four-byte sequence has room for values up to 0x1fffff, so the upper limit needs its own
  // check.
  if (code > kMaxCodePoint) FailAt(start, std::string(what) + " is no UTF-8 character");
  return code;
}

}  // namespace engine::nrbf
