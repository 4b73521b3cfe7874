#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::nrbf {

// Appends little-endian numbers and length-prefixed strings to a byte buffer.
class ByteWriter {
 public:
  void WriteByte(std::uint8_t value) { bytes_.push_back(value); }
  void WriteInt32(std::int32_t value);
  void WriteBits(std::uint64_t value, std::size_t size);
  void WriteString(std::string_view text);
  void WriteCodePoint(std::uint32_t code);

  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace engine::nrbf
