#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine::nrbf {

// A cursor over the bytes of a stream that never reads past their end: every
// read first checks what is left and throws FormatError, naming the byte
// offset and what was being read, when the stream is cut short.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t offset() const { return offset_; }
  std::size_t remaining() const { return bytes_.size() - offset_; }

  std::uint8_t PeekByte(std::string_view what) const;
  std::uint8_t ReadByte(std::string_view what);
  std::int32_t ReadInt32(std::string_view what);
  // `size` little-endian bytes (1 to 8) as an unsigned number.
  std::uint64_t ReadBits(std::size_t size, std::string_view what);
  // A LengthPrefixedString: a 7-bit encoded length, then that many UTF-8 bytes.
  std::string ReadString(std::string_view what);
  // One UTF-8 encoded character, as its code point.
  std::uint32_t ReadCodePoint(std::string_view what);

  // Throws unless `count` items of at least `itemSize` bytes each can still follow.
  void RequireRoom(std::int64_t count, std::size_t itemSize, std::string_view what) const;

  [[noreturn]] void Fail(std::string_view message) const;
  [[noreturn]] void FailAt(std::size_t offset, std::string_view message) const;

 private:
  void Require(std::size_t size, std::string_view what) const;

  std::span<const std::uint8_t> bytes_;
  std::size_t offset_ = 0;
};

}  // namespace engine::nrbf
