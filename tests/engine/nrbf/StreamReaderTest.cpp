/*
 * Feeds byte streams, either the shared sample or ones built record by record with StreamBytes, to
 * StreamReader::Read and checks the graph that comes back. Values refer to objects by index, so
 * the checks start at the graph's root and follow target() to the next class, array or string. Two
 * equal targets therefore prove that one object is shared, not merely that two look alike.
 */
#include "GraphDump.h"
#include "SampleGraph.h"
#include "StreamBytes.h"

#include "engine/nrbf/StreamReader.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine::nrbf::testing {
namespace {

// The index must name a class object, because the result of ClassAt is dereferenced untested; a
// member position past the end makes at() throw.
const Value& MemberValue(const Graph& graph, ObjectIndex index, std::size_t member) {
  return graph.ClassAt(index)->values.at(member);
}

TEST(StreamReader, ReadsForwardAndBackReferencesSharedArraysAndInlineValues) {
  const Graph graph = StreamReader::Read(SampleStream());
  EXPECT_EQ(Dump(graph), kSampleDump);

  const ObjectIndex root = *graph.root();
  EXPECT_EQ(MemberValue(graph, root, 3).target(), MemberValue(graph, root, 4).target()) << "one shared array";
  const ArrayObject& items = *graph.ArrayAt(MemberValue(graph, root, 3).target());
  ASSERT_EQ(items.elements.size(), 2u);
  EXPECT_EQ(MemberValue(graph, items.elements[0].value.target(), 0).target(),
            MemberValue(graph, items.elements[1].value.target(), 0).target())
      << "one shared name string";
  const ClassObject& kind = *graph.ClassAt(MemberValue(graph, items.elements[0].value.target(), 1).target());
  EXPECT_TRUE(graph.LayoutOf(kind).valueType);
  EXPECT_EQ(graph.LayoutOf(kind).libraryName, kSampleLibrary);
  EXPECT_FALSE(graph.LayoutOf(*graph.ClassAt(root)).valueType);
}

TEST(StreamReader, ReadsAllThreeNullFormsAndReferencesToLaterStrings) {
  StreamBytes bytes;
  // The records fill positions in order: the reference 0, the single null 1, the short run 2 to 4,
  // the long run 5 to 8 and the text 9, ten in all.
  bytes.Header(1).StringArray(1, 10).Ref(-5).Null().Nulls256(3).Nulls(4).Text(-5, "late");
  // The element at 0 refers to a string written as the last element.
  const Graph graph = StreamReader::Read(bytes.End().Take());
  const ArrayObject& array = *graph.ArrayAt(*graph.root());
  EXPECT_EQ(array.count, 10);
  // Only the two non-null elements are stored. This must be an ASSERT, as the lines below index
  // both.
  ASSERT_EQ(array.elements.size(), 2u);
  EXPECT_EQ(array.elements[0].index, 0);
  EXPECT_EQ(array.elements[1].index, 9);
  EXPECT_EQ(array.elements[0].value, array.elements[1].value);
  EXPECT_EQ(graph.StringAt(array.At(0).target())->value, "late");
  EXPECT_TRUE(array.At(5).isNull());
}

TEST(StreamReader, ResolvesIdsSpreadFarApart) {
  StreamBytes bytes;
  // The ids lie four billion apart, more than a signed 32-bit difference can hold. The three
  // elements are complete before either string appears, and the strings come in the opposite order
  // to their references.
  bytes.Header(2000000000).StringArray(2000000000, 3).Ref(-2000000000).Ref(7).Null();
  bytes.Text(7, "seven").Text(-2000000000, "far").End();
  const Graph graph = StreamReader::Read(bytes.Take());
  const ArrayObject& array = *graph.ArrayAt(*graph.root());
  EXPECT_EQ(graph.StringAt(array.At(0).target())->value, "far");
  EXPECT_EQ(graph.StringAt(array.At(1).target())->value, "seven");
}

TEST(StreamReader, HoldsAHugeArrayOfNullsWithoutStoringThem) {
  StreamBytes bytes;
  constexpr std::int32_t kCount = std::numeric_limits<std::int32_t>::max();
  bytes.Header(1).StringArray(1, kCount).Nulls(kCount).End();
  const Graph graph = StreamReader::Read(bytes.Take());
  const ArrayObject& array = *graph.ArrayAt(*graph.root());
  EXPECT_EQ(array.count, kCount);
  // A position without a stored element reads as null, so the count alone describes the array, up
  // to its last index 2147483646.
  EXPECT_TRUE(array.elements.empty());
  EXPECT_TRUE(array.At(kCount - 1).isNull());
}

TEST(StreamReader, TakesLibrariesDeclaredBetweenValuesAndSystemClasses) {
  StreamBytes bytes;
  bytes.Header(1);
  // The library record takes up no member value: "Inner" still fills the first member and 11 the
  // second.
  bytes.Class(1, "System.Box", {Member("inner", BinaryType::Object), Int32Member("n")}, 0);
  // the library of "Inner" comes in the value position, just before its first use
  bytes.Library(7, "Other").Class(-2, "Inner", {}, 7).Int32(11).End();
  const Graph graph = StreamReader::Read(bytes.Take());
  const ClassObject& root = *graph.ClassAt(*graph.root());
  EXPECT_TRUE(graph.LayoutOf(root).isSystemClass());
  const ClassLayout& inner = graph.LayoutOf(*graph.ClassAt(root.values[0].target()));
  EXPECT_EQ(inner.name, "Inner");
  EXPECT_EQ(inner.libraryName, "Other");
  EXPECT_EQ(root.values[1].AsInt32(), 11);
}

TEST(StreamReader, IgnoresBytesAfterMessageEnd) {
  auto bytes = SampleStream();
  bytes.push_back(0x42);
  EXPECT_EQ(Dump(StreamReader::Read(bytes)), kSampleDump);
}

}  // namespace
}  // namespace engine::nrbf::testing
