/*
 * Builds a graph from the inside out: a caller adds the inner objects first, receives values that
 * refer to them, and places those in the next object outward until Finish takes the root. Class,
 * String and List look in their maps before adding, which is how a layout, a text or an empty
 * array comes to be shared across the whole graph. Finish moves the graph out, so one builder
 * serves one file.
 */
#include "players/RecordGraphBuilder.h"

#include "players/RecordClasses.h"

#include <limits>
#include <stdexcept>
#include <utility>

namespace quorvex {

using engine::nrbf::ArrayElement;
using engine::nrbf::ArrayObject;
using engine::nrbf::ClassLayout;
using engine::nrbf::ObjectIndex;
using engine::nrbf::TypeInfo;
using engine::nrbf::Value;

namespace {

constexpr std::int64_t kFirstCapacity = 4;

// The array length of a list that reached `size` items by appending: none
// while empty, then 4, doubling whenever it is full.
std::int32_t ListCapacity(std::size_t size) {
  if (size == 0) return 0;
  // List narrows the same size to int32 after this call, and this check keeps that cast exact.
  if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw std::length_error("list too long for the file");
  }
  // Five items double 4 once and give 8, while four items still fit in 4. Counting in 64 bits lets
  // the doubling pass the int32 limit without overflow.
  std::int64_t capacity = kFirstCapacity;
  while (capacity < static_cast<std::int64_t>(size)) capacity *= 2;
  // Above 2^30 items the doubling reaches 2^31, one more than an int32 holds, so the result is cut
  // to 2^31 - 1.
  return static_cast<std::int32_t>(std::min<std::int64_t>(capacity, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

std::uint32_t RecordGraphBuilder::Class(const ClassLayout& layout) {
  // The key is the layout's address, not its content, so callers must pass the same long-lived
  // layout object each time.
  auto found = classes_.find(&layout);
  if (found != classes_.end()) return found->second;
  const std::uint32_t index = graph_.AddClass(layout);
  classes_.emplace(&layout, index);
  return index;
}

ObjectIndex RecordGraphBuilder::Object(const ClassLayout& layout, std::vector<Value> values) {
  return graph_.AddObject(Class(layout), std::move(values));
}

Value RecordGraphBuilder::String(const std::string& text) {
  auto found = strings_.find(text);
  if (found == strings_.end()) found = strings_.emplace(text, graph_.AddString(text)).first;
  return Value::Reference(found->second);
}

Value RecordGraphBuilder::GameId(GAME_IDs gameID) {
  return Value::Reference(Object(RecordClasses::GameIds(), {Value::Int32(gameID)}));
}

Value RecordGraphBuilder::List(const ClassLayout& listLayout, const std::string& itemClass,
                               const std::vector<Value>& items) {
  const TypeInfo itemType = TypeInfo::Class(itemClass, RecordClasses::kLibrary);
  ObjectIndex array = 0;
  if (items.empty()) {
    auto found = emptyArrays_.find(itemClass);
    if (found == emptyArrays_.end()) {
      found = emptyArrays_.emplace(itemClass, graph_.AddArray(ArrayObject::Single(itemType, 0, {}))).first;
    }
    array = found->second;
  } else {
    std::vector<ArrayElement> elements;
    elements.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) elements.push_back({static_cast<std::int32_t>(i), items[i]});
    array = graph_.AddArray(ArrayObject::Single(itemType, ListCapacity(items.size()), std::move(elements)));
  }
  const auto size = static_cast<std::int32_t>(items.size());
  // _version counts the changes of a list; one append per item made it.
  return Value::Reference(Object(listLayout, {Value::Reference(array), Value::Int32(size), Value::Int32(size)}));
}

engine::nrbf::Graph RecordGraphBuilder::Finish(ObjectIndex root) {
  graph_.SetRoot(root);
  return std::move(graph_);
}

}  // namespace quorvex
