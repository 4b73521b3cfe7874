/*
 * Feeds damaged streams to StreamReader and requires a FormatError in answer. A table of
 * hand-built streams pairs each kind of damage with a part of the expected message. Two sweeps
 * then take the valid sample stream, cutting it at each length and replacing its bytes one at a
 * time. NodeStream() gives many of the table's cases a common beginning that ends just where a
 * member value is due.
 */
#include "SampleGraph.h"
#include "StreamBytes.h"

#include "engine/nrbf/FormatError.h"
#include "engine/nrbf/StreamReader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace engine::nrbf::testing {
namespace {

// The only member refers to the same class again, which makes both cycles and deep nesting
// possible with one layout.
const std::vector<RawMember> kNextMember = {ClassMember("next", "Node", 2)};

// Header, library 2 and a root "Node" {next} whose value the case writes.
StreamBytes NodeStream() {
  // The root is left open at its one value: adding Null() and End() would complete the stream.
  StreamBytes bytes;
  bytes.Header(1).Library(2, "Lib").Class(1, "Node", kNextMember, 2);
  return bytes;
}

struct BadStream {
  // Also becomes the last part of the test's name, so it has to be unique and made of letters and
  // digits.
  const char* name;
  // A function and not finished bytes, so each stream is built when its own test runs and not
  // while the table is being registered.
  std::function<std::vector<std::uint8_t>()> bytes;
  const char* message;  // a part of the error message
};

class StreamReaderRefuses : public ::testing::TestWithParam<BadStream> {};

TEST_P(StreamReaderRefuses, WithAClearError) {
  // Catches only FormatError; another kind of exception leaves the test body and is reported as a
  // failure.
  try {
    StreamReader::Read(GetParam().bytes());
    FAIL() << "read without error";
  } catch (const FormatError& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
  }
}

// Takes its argument by value because a chain started on a temporary returns a reference to it.
// The copy is made before that temporary goes away, and Take() can then work on it.
std::vector<std::uint8_t> Bytes(StreamBytes bytes) { return bytes.Take(); }

// Some cases need their numbers read together. In CycleOfTwo, object 1 refers to 3, which borrows
// the layout of 1 and refers back. In NullRunPastTheEnd, one of three slots is used, so a run of 3
// meets 2 left. In TooManyElements, 65536 * 65536 is 2^32, which a 32-bit product would wrap to 0.
// In HugeStringLength, the four length bytes give 2^24 - 1 with no text behind them. The message
// parts tell apart failures that would otherwise look the same.
INSTANTIATE_TEST_SUITE_P(
    Streams, StreamReaderRefuses,
    ::testing::Values(
        BadStream{"Empty", [] { return std::vector<std::uint8_t>{}; }, "the stream is empty"},
        BadStream{"NoHeader", [] { return Bytes(StreamBytes().Library(2, "Lib").End()); }, "does not start with"},
        BadStream{"OtherVersion",
                  [] { return Bytes(StreamBytes().Record(RecordType::SerializedStreamHeader).Int32(1).Int32(-1).Int32(2).Int32(0).End()); },
                  "unsupported format version 2.0"},
        BadStream{"NoMessageEnd", [] { return Bytes(NodeStream().Null()); }, "before its MessageEnd"},
        BadStream{"CutInsideAString", [] { return Bytes(StreamBytes().Header().Record(RecordType::BinaryObjectString).Int32(1).Byte(9).Byte('a')); },
                  "ends inside a string value"},
        BadStream{"DanglingReference", [] { return Bytes(NodeStream().Ref(99).End()); }, "refers to object id 99, which the stream does not hold"},
        BadStream{"SelfReference", [] { return Bytes(NodeStream().Ref(1).End()); }, "reference cycle"},
        BadStream{"CycleOfTwo", [] { return Bytes(NodeStream().Ref(3).ClassWithId(3, 1).Ref(1).End()); }, "reference cycle"},
        BadStream{"RootMissing", [] { return Bytes(StreamBytes().Header(5).Text(1, "a").End()); }, "root object id 5"},
        BadStream{"DuplicateId", [] { return Bytes(NodeStream().Ref(1).Text(1, "again").End()); }, "object id 1 is used twice"},
        BadStream{"DuplicateFarApartId",
                  [] { return Bytes(StreamBytes().Header(5).Text(5, "a").Text(-2000000000, "b").Text(5, "c").End()); },
                  "object id 5 is used twice"},
        BadStream{"IdZero", [] { return Bytes(StreamBytes().Header().Text(0, "a").End()); }, "object id 0"},
        BadStream{"UnknownRecordType", [] { return Bytes(StreamBytes().Header().Byte(0x30).End()); }, "unknown or unsupported record type 48"},
        BadStream{"UnsupportedRecordType", [] { return Bytes(StreamBytes().Header().Record(RecordType::ArraySinglePrimitive).End()); },
                  "unexpected ArraySinglePrimitive"},
        BadStream{"ReferenceBetweenObjects", [] { return Bytes(StreamBytes().Header().Ref(1).End()); }, "unexpected MemberReference"},
        BadStream{"SecondHeader", [] { return Bytes(StreamBytes().Header().Header().End()); }, "unexpected SerializationHeaderRecord"},
        BadStream{"UnknownLibrary", [] { return Bytes(StreamBytes().Header().Class(1, "Node", {}, 9).End()); }, "library id 9 names no earlier"},
        BadStream{"LibraryTwice", [] { return Bytes(StreamBytes().Header().Library(2, "a").Library(2, "b").End()); }, "library id 2 is declared twice"},
        BadStream{"UnknownMetadata", [] { return Bytes(StreamBytes().Header().ClassWithId(1, 4).End()); }, "metadata id 4"},
        BadStream{"StringMemberHoldsAClass",
                  [] { return Bytes(StreamBytes().Header().Library(2, "Lib").Class(1, "Node", {StringMember("name")}, 2).Ref(3)
                                        .Class(3, "Other", {}, 2).End()); },
                  "member \"name\" of class \"Node\" is String but holds a class instance"},
        BadStream{"ClassMemberHoldsAString", [] { return Bytes(NodeStream().Text(3, "text").End()); }, "holds a string"},
        BadStream{"ArrayElementOfWrongKind",
                  [] { return Bytes(StreamBytes().Header().Library(2, "Lib").ClassArray(1, 1, "Node", 2).Text(2, "x").End()); },
                  "an array of Class \"Node\" in \"Lib\" holds a string"},
        BadStream{"NullRunPastTheEnd", [] { return Bytes(StreamBytes().Header().StringArray(1, 3).Null().Nulls256(3).End()); },
                  "a run of 3 nulls does not fit the 2 elements left"},
        BadStream{"EmptyNullRun", [] { return Bytes(StreamBytes().Header().StringArray(1, 3).Nulls(0).End()); }, "a run of 0 nulls"},
        BadStream{"NullRunAsMemberValue", [] { return Bytes(NodeStream().Nulls256(2).End()); }, "unexpected ObjectNullMultiple256"},
        BadStream{"NegativeArrayLength", [] { return Bytes(StreamBytes().Header().StringArray(1, -1).End()); }, "negative array length"},
        BadStream{"TooManyElements",
                  [] { return Bytes(StreamBytes().Header().Record(RecordType::BinaryArray).Int32(1).Byte(2).Int32(2).Int32(65536).Int32(65536).Byte(1).End()); },
                  "too many elements"},
        BadStream{"PrimitivesBeyondTheStream",
                  [] { return Bytes(StreamBytes().Header().Record(RecordType::BinaryArray).Int32(1).Byte(0).Int32(1).Int32(1000000).Byte(0).Byte(8).End()); },
                  "holds 1000000 items, more than the"},
        BadStream{"HugeMemberCount", [] { return Bytes(StreamBytes().Header().Record(RecordType::SystemClassWithMembersAndTypes).Int32(1).String("C").Int32(0x7fffffff).End()); },
                  "the member list of class \"C\" holds 2147483647 items"},
        BadStream{"HugeStringLength", [] { return Bytes(StreamBytes().Header().Record(RecordType::BinaryObjectString).Int32(1).Byte(0xff).Byte(0xff).Byte(0xff).Byte(0x07).End()); },
                  "the stream ends inside a string value"},
        BadStream{"UnknownMemberType", [] { return Bytes(StreamBytes().Header().Record(RecordType::SystemClassWithMembersAndTypes).Int32(1).String("C").Int32(1).String("m").Byte(9).End()); },
                  "unknown member type 9"},
        BadStream{"DecimalMember", [] { return Bytes(StreamBytes().Header().Record(RecordType::SystemClassWithMembersAndTypes).Int32(1).String("C").Int32(1).String("m").Byte(0).Byte(5).End()); },
                  "Decimal values are not supported"},
        BadStream{"NestedTooDeep",
                  [] {
                    StreamBytes bytes = NodeStream();
                    // Ids 2 to 79 give 78 instances inside the root, well past the limit of 64.
                    // The negative ids mark instances written in place, each being the `next`
                    // value of the one before, and all borrow the root's layout.
                    for (int id = 2; id < 80; ++id) bytes.ClassWithId(-id, 1);
                    // The null fills the innermost `next`, so the stream is otherwise complete and
                    // depth is left as the reason to refuse it.
                    return Bytes(std::move(bytes.Null().End()));
                  },
                  "nested more than 64 deep"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StreamReader, EveryCutShortStreamFailsCleanly) {
  const auto whole = SampleStream();
  // Starts with the empty stream and stops one byte short of the whole; that last cut lacks just
  // the end record, which is a single byte.
  for (std::size_t length = 0; length < whole.size(); ++length) {
    // Iterators are advanced by a signed distance, hence the cast from size_t.
    const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
    EXPECT_THROW(StreamReader::Read(cut), FormatError) << "cut at " << length;
  }
}

// A changed byte can still leave a readable stream, for example inside a name, so reading without
// error is accepted too. What must not happen is another kind of exception.
TEST(StreamReader, EveryChangedByteReadsOrFailsWithAFormatError) {
  const auto whole = SampleStream();
  for (std::size_t at = 0; at < whole.size(); ++at) {
    // 0x7f and 0x80 lie on the two sides of the continuation flag in a length byte, while 0x00 and
    // 0xff clear or set all bits.
    for (std::uint8_t replacement : {0x00, 0x01, 0x09, 0x7f, 0x80, 0xff}) {
      // Starts from a fresh copy each time, so changes do not add up.
      auto changed = whole;
      changed[at] = replacement;
      // Handlers are tried in order, so the empty one for FormatError has to stand before the
      // general one, which counts as a failure.
      try {
        StreamReader::Read(changed);
      } catch (const FormatError&) {
      } catch (const std::exception& other) {
        // Records the failure and lets the sweep go on. The value is turned into an int because a
        // uint8_t would be printed as a character.
        ADD_FAILURE() << "byte " << at << " = " << int(replacement) << ": " << other.what();
      }
    }
  }
}

}  // namespace
}  // namespace engine::nrbf::testing
