/*
 * Checks the byte reader against the byte writer by round trips, and against hand-written bytes
 * where the exact layout or a refusal matters. Strings carry a length prefix of seven-bit groups,
 * and malformed input has to end in a FormatError.
 */
#include "engine/nrbf/ByteReader.h"
#include "engine/nrbf/ByteWriter.h"
#include "engine/nrbf/FormatError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::nrbf {
namespace {

class LengthPrefixedStrings : public ::testing::TestWithParam<std::size_t> {};

TEST_P(LengthPrefixedStrings, RoundTripAcrossLengthByteBoundaries) {
  const std::string text(GetParam(), 'a');
  ByteWriter out;
  out.WriteString(text);
  const auto bytes = out.Take();
  ByteReader in(bytes);
  EXPECT_EQ(in.ReadString("text"), text);
  EXPECT_EQ(in.remaining(), 0u);
}

// A length byte carries seven bits, so 127 and 16383 are the largest lengths that fit one and two
// prefix bytes, and 128 and 16384 the first that need one more.
INSTANTIATE_TEST_SUITE_P(Lengths, LengthPrefixedStrings, ::testing::Values(0, 1, 127, 128, 16383, 16384, 70000));

TEST(ByteReader, LengthPrefixBytesAreLittleEndianSevenBitGroups) {
  ByteWriter out;
  out.WriteString(std::string(300, 'x'));
  const auto bytes = out.Take();
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes[0], 0xac);  // 300 = 0b10'0101100: low group with the continuation flag
  EXPECT_EQ(bytes[1], 0x02);
}

TEST(ByteReader, RefusesMalformedLengths) {
  const std::vector<std::vector<std::uint8_t>> streams = {
      {0xff, 0xff, 0xff, 0xff, 0xff, 0x01},  // more than five length bytes
      {0xff, 0xff, 0xff, 0xff, 0x0f},        // beyond Int32
      {0x05, 'a', 'b'},                      // longer than what is left
      {0x80},                                // cut inside the length
  };
  for (const auto& bytes : streams) {
    ByteReader in(bytes);
    EXPECT_THROW(in.ReadString("text"), FormatError);
  }
}

TEST(ByteReader, CodePointsRoundTripAndBadSequencesFail) {
  // One code point for each UTF-8 length, from one byte to four.
  for (std::uint32_t code : {0x41u, 0xe9u, 0x20acu, 0x1f600u}) {
    ByteWriter out;
    out.WriteCodePoint(code);
    const auto bytes = out.Take();
    ByteReader in(bytes);
    EXPECT_EQ(in.ReadCodePoint("char"), code);
  }
  // 0xe2 announces three bytes, and three are there, but 0x41 is no continuation byte. The failure
  // thus comes from the content and not from the end of the stream.
  const std::vector<std::uint8_t> broken = {0xe2, 0x41, 0x41};
  ByteReader in(broken);
  EXPECT_THROW(in.ReadCodePoint("char"), FormatError);
}

TEST(ByteReader, ErrorsNameTheByteOffset) {
  const std::vector<std::uint8_t> bytes = {1, 2, 3};
  ByteReader in(bytes);
  // Moves to offset 1, leaving two bytes for a read that needs four. The error names the offset
  // where that read began and repeats the label given to it.
  in.ReadByte("x");
  try {
    in.ReadInt32("a count");
    FAIL() << "no error";
  } catch (const FormatError& error) {
    EXPECT_STREQ(error.what(), "at byte 1: the stream ends inside a count");
  }
}

}  // namespace
}  // namespace engine::nrbf
