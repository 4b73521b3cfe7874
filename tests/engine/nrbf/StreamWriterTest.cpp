#include "GraphDump.h"
#include "SampleGraph.h"
#include "StreamBytes.h"

#include "engine/nrbf/StreamReader.h"
#include "engine/nrbf/StreamWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace engine::nrbf::testing {
namespace {

TEST(StreamWriter, WritesRecordsFirstReachedFirstWrittenWithIdsInThatOrder) {
  // Covers: library before its first user, ClassWithId repeats, a string
  // written once then referred to, inline value types with negative ids and a
  // negative MetadataId, a shared array written once, a trailing null run.
  EXPECT_EQ(StreamWriter::Write(SampleGraph()), SampleStream());
}

// A root array of `length` strings with elements at the given positions; the
// expected element records follow the array record.
struct NullRunCase {
  const char* name;
  std::int32_t length;
  std::vector<ArrayElement> elements;  // null values count as nulls
  std::function<void(StreamBytes&)> expectedElements;
};

class StreamWriterNullRuns : public ::testing::TestWithParam<NullRunCase> {};

TEST_P(StreamWriterNullRuns, GroupsConsecutiveNullsIntoOneRecord) {
  const NullRunCase& test = GetParam();
  Graph graph;
  std::vector<ArrayElement> elements;
  for (const auto& element : test.elements) {
    elements.push_back(element.value.isNull() ? element : ArrayElement{element.index, Value::Reference(graph.AddString("s"))});
  }
  graph.SetRoot(graph.AddArray(ArrayObject::Single(TypeInfo::String(), test.length, elements)));

  StreamBytes expected;
  expected.Header(1).StringArray(1, test.length);
  test.expectedElements(expected);
  expected.End();
  EXPECT_EQ(StreamWriter::Write(graph), expected.Take());
}

const Value kText = Value::Reference(0);  // replaced by a fresh string in the test

INSTANTIATE_TEST_SUITE_P(
    Runs, StreamWriterNullRuns,
    ::testing::Values(
        NullRunCase{"OneNull", 1, {}, [](StreamBytes& b) { b.Null(); }},
        NullRunCase{"TwoNulls", 2, {}, [](StreamBytes& b) { b.Nulls256(2); }},
        NullRunCase{"ThreeTrailing", 4, {{0, kText}}, [](StreamBytes& b) { b.Text(2, "s").Nulls256(3); }},
        NullRunCase{"LongestShortRun", 255, {}, [](StreamBytes& b) { b.Nulls256(255); }},
        NullRunCase{"ShortestLongRun", 256, {}, [](StreamBytes& b) { b.Nulls(256); }},
        NullRunCase{"RunsBetweenElements", 300, {{0, kText}, {299, kText}},
                    [](StreamBytes& b) { b.Text(2, "s").Nulls(298).Text(3, "s"); }},
        NullRunCase{"HeldNullsMergeWithGaps", 4, {{0, Value::Null()}, {2, Value::Null()}, {3, kText}},
                    [](StreamBytes& b) { b.Nulls256(3).Text(2, "s"); }},
        NullRunCase{"NoNulls", 2, {{0, kText}, {1, kText}}, [](StreamBytes& b) { b.Text(2, "s").Text(3, "s"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StreamWriter, KeepsEveryBitOfSingles) {
  Graph graph;
  const auto holder = graph.AddClass({"Bits", "", {{"f", TypeInfo::Primitive(PrimitiveType::Single)}}, false});
  constexpr std::uint32_t kSignallingNanWithPayload = 0x7f812345;
  graph.SetRoot(graph.AddObject(holder, {Value::Primitive(PrimitiveType::Single, kSignallingNanWithPayload)}));
  const Graph back = StreamReader::Read(StreamWriter::Write(graph));
  EXPECT_EQ(back.ClassAt(*back.root())->values[0].bits(), kSignallingNanWithPayload);
}

TEST(StreamWriter, RefusesValuesThatDoNotFitTheirMembers) {
  Graph graph;
  const auto holder = graph.AddClass({"Holder", "", {{"n", TypeInfo::Primitive(PrimitiveType::Int32)}}, false});
  graph.SetRoot(graph.AddObject(holder, {Value::Single(1.0f)}));
  EXPECT_THROW(StreamWriter::Write(graph), std::invalid_argument);
}

TEST(StreamWriter, ReadBackGivesTheSameGraphAndTheSameBytes) {
  const auto bytes = StreamWriter::Write(SampleGraph());
  const Graph back = StreamReader::Read(bytes);
  EXPECT_EQ(Dump(back), kSampleDump);
  EXPECT_EQ(StreamWriter::Write(back), bytes);
}

}  // namespace
}  // namespace engine::nrbf::testing
