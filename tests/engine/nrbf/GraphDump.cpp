/*
 * Turns a graph into one line of text by walking down from its root, with DumpObject and DumpValue
 * calling each other. An object referred to twice is written out twice, so the text does not show
 * sharing. Nothing marks visited objects, so a cycle would recurse without end.
 */
#include "GraphDump.h"

#include <cstdio>

namespace engine::nrbf::testing {

namespace {

std::string DumpValue(const Graph& graph, const Value& value);

std::string DumpObject(const Graph& graph, ObjectIndex index) {
  if (const auto* text = graph.StringAt(index)) return '"' + text->value + '"';
  if (const auto* array = graph.ArrayAt(index)) {
    std::string out = "[" + std::to_string(array->count) + ":";
    // Lists just the stored elements with their indexes; the count in front shows how many slots
    // there are in all.
    for (const auto& element : array->elements) out += " " + std::to_string(element.index) + "=" + DumpValue(graph, element.value);
    return out + "]";
  }
  // What is neither a string nor an array is taken to be a class instance, without a check.
  const ClassObject& instance = *graph.ClassAt(index);
  const ClassLayout& layout = graph.LayoutOf(instance);
  std::string out = layout.name + "{";
  for (std::size_t i = 0; i < layout.members.size(); ++i) {
    if (i > 0) out += " ";
    out += layout.members[i].name + "=" + DumpValue(graph, instance.values[i]);
  }
  return out + "}";
}

std::string DumpValue(const Graph& graph, const Value& value) {
  switch (value.kind()) {
    case Value::Kind::Null:
      return "null";
    case Value::Kind::Reference:
      return DumpObject(graph, value.target());
    case Value::Kind::Primitive:
      // Other primitives show their raw bits, so 0.5f becomes "Single:0x3f000000" and compares
      // exactly.
      if (value.Is(PrimitiveType::Int32)) return std::to_string(value.AsInt32());
      char bits[32];
      std::snprintf(bits, sizeof bits, "%s:0x%llx", PrimitiveTypeName(value.primitiveType()),
                    static_cast<unsigned long long>(value.bits()));
      return bits;
  }
  return "?";
}

}  // namespace

std::string Dump(const Graph& graph) { return graph.root() ? DumpObject(graph, *graph.root()) : "(no root)"; }

}  // namespace engine::nrbf::testing
