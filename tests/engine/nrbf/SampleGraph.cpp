/*
 * Gives the same sample twice, once as a Graph built through its API and once as the bytes of its
 * stream. The two must be changed together. In the stream, strings and value-type instances stand
 * in place at their first use, while arrays and other instances are referred to and follow later.
 */
#include "SampleGraph.h"

#include <bit>

namespace engine::nrbf::testing {

Graph SampleGraph() {
  Graph graph;
  const auto kind = graph.AddClass({"Kind", kSampleLibrary, {{"value__", TypeInfo::Primitive(PrimitiveType::Int32)}}, true});
  const auto item = graph.AddClass(
      {"Item", kSampleLibrary, {{"name", TypeInfo::String()}, {"kind", TypeInfo::Class("Kind", kSampleLibrary)}}, false});
  const auto holder = graph.AddClass({"Holder",
                                      kSampleLibrary,
                                      {{"count", TypeInfo::Primitive(PrimitiveType::Int32)},
                                       {"ratio", TypeInfo::Primitive(PrimitiveType::Single)},
                                       {"label", TypeInfo::String()},
                                       {"items", TypeInfo::Class("Item[]", kSampleLibrary)},
                                       {"other", TypeInfo::Class("Item[]", kSampleLibrary)}},
                                      false});
  // Both items refer to this one string, which the stream therefore writes once and then
  // references.
  const ObjectIndex name = graph.AddString("x");
  const ObjectIndex first = graph.AddObject(
      item, {Value::Reference(name), Value::Reference(graph.AddObject(kind, {Value::Int32(2)}))});
  const ObjectIndex second = graph.AddObject(
      item, {Value::Reference(name), Value::Reference(graph.AddObject(kind, {Value::Int32(5)}))});
  // Slots 2 and 3 get no element, which leaves them null in the array of four.
  const ObjectIndex items = graph.AddArray(ArrayObject::Single(
      TypeInfo::Class("Item", kSampleLibrary), 4, {{0, Value::Reference(first)}, {1, Value::Reference(second)}}));
  const ObjectIndex root = graph.AddObject(holder, {Value::Int32(3), Value::Single(0.5f),
                                                    Value::Reference(graph.AddString("L")), Value::Reference(items),
                                                    Value::Reference(items)});
  graph.SetRoot(root);
  return graph;
}

std::vector<std::uint8_t> SampleStream() {
  StreamBytes bytes;
  // Library and object ids share one count here: 1 is the holder, 2 the library, and the following
  // objects go on from 3.
  bytes.Header(1).Library(2, kSampleLibrary);
  bytes.Class(1, "Holder",
              {Int32Member("count"), Member("ratio", BinaryType::Primitive, PrimitiveType::Single), StringMember("label"),
               ClassMember("items", "Item[]", 2), ClassMember("other", "Item[]", 2)},
              2);
  // The ratio is written as the four bytes of its bit pattern. Both references name array 4, which
  // comes only after the holder.
  bytes.Int32(3).Int32(std::bit_cast<std::int32_t>(0.5f)).Text(3, "L").Ref(4).Ref(4);
  // Two references and a run of two nulls fill the length of four.
  bytes.ClassArray(4, 4, "Item", 2).Ref(5).Ref(6).Nulls256(2);
  bytes.Class(5, "Item", {StringMember("name"), ClassMember("kind", "Kind", 2)}, 2)
      .Text(7, "x")
      .Class(-8, "Kind", {Int32Member("value__")}, 2)
      .Int32(2);
  // The second item takes its layout from object 5 and its kind from object -8, so no member names
  // or types are repeated.
  bytes.ClassWithId(6, 5).Ref(7).ClassWithId(-9, -8).Int32(5);
  bytes.End();
  return bytes.Take();
}

}  // namespace engine::nrbf::testing
