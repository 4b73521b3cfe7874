/*
 * Walks from the root of a parsed graph to its records, and checks each object's class before
 * handing it out. Root and Object return references into the graph and List returns pointers into
 * it, so the graph must outlive both the reader and what it returned. List and String also draw on
 * one shared budget, which limits how far a small stream can grow when many places refer to the
 * same data. The first mismatch throws and ends the reading.
 */
#include "players/RecordGraphReader.h"

#include "engine/nrbf/FormatError.h"
#include "players/RecordClasses.h"


namespace quorvex {

using engine::nrbf::ArrayObject;
using engine::nrbf::ClassLayout;
using engine::nrbf::ClassObject;
using engine::nrbf::FormatError;
using engine::nrbf::TypeInfo;
using engine::nrbf::Value;

namespace {

constexpr std::size_t kListItems = 0;
constexpr std::size_t kListSize = 1;
// Copies may exceed the stream this much; the game's own files never share
// more than a few short strings between records.
constexpr std::size_t kCopyFactor = 16;
// A stream of 1,000 bytes may thus spend 65,536 + 16 * 1,000 = 81,536 units, where a list item or
// a string byte costs one unit.
constexpr std::size_t kCopyAllowance = 64 * 1024;

std::string Quoted(const std::string& text) { return '"' + text + '"'; }

}  // namespace

RecordGraphReader::RecordGraphReader(const engine::nrbf::Graph& graph, std::size_t streamSize)
    : graph_(graph), checkedAs_(graph.classCount(), nullptr), budget_(kCopyAllowance + kCopyFactor * streamSize) {}

void RecordGraphReader::Spend(std::size_t amount) {
  // Compared before subtracting, because the unsigned budget would otherwise wrap round to a huge
  // value.
  if (amount > budget_) throw FormatError("the records refer to far more shared data than the file holds");
  budget_ -= amount;
}

void RecordGraphReader::CheckClass(const ClassObject& instance, const ClassLayout& expected) {
  // Remembers the last layout that a class of the graph passed as, so thousands of records of one
  // class pay for the member comparison once. The comparison is by address, so layouts must be the
  // shared objects of RecordClasses.
  if (checkedAs_[instance.classIndex] == &expected) return;
  const ClassLayout& found = graph_.LayoutOf(instance);
  if (found.name != expected.name || found.libraryName != expected.libraryName) {
    throw FormatError("expected an object of class " + Quoted(expected.name) + ", found class " + Quoted(found.name) +
                      (found.libraryName.empty() ? std::string() : " in " + Quoted(found.libraryName)));
  }
  // The counts must agree before the loop below, which indexes both member lists with the same
  // position.
  if (found.members.size() != expected.members.size()) {
    throw FormatError("class " + Quoted(expected.name) + " has " + std::to_string(found.members.size()) +
                      " members, expected " + std::to_string(expected.members.size()));
  }
  for (std::size_t i = 0; i < expected.members.size(); ++i) {
    const auto& want = expected.members[i];
    const auto& have = found.members[i];
    if (have.name != want.name || have.type != want.type) {
      throw FormatError("class " + Quoted(expected.name) + ": member " + std::to_string(i) + " is " + Quoted(have.name) +
                        " of type " + Describe(have.type) + ", expected " + Quoted(want.name) + " of type " +
                        Describe(want.type));
    }
  }
  // Reached only when everything matched, so a class that failed is never remembered as good.
  checkedAs_[instance.classIndex] = &expected;
}

const ClassObject& RecordGraphReader::Root(const ClassLayout& expected) {
  if (!graph_.root()) throw FormatError("the stream has no root object");
  const ClassObject* root = graph_.ClassAt(*graph_.root());
  if (root == nullptr) throw FormatError("the root is no object of class " + Quoted(expected.name));
  CheckClass(*root, expected);
  return *root;
}

const ClassObject& RecordGraphReader::Object(const Value& value, const ClassLayout& expected) {
  // A null value is no reference either, so it is refused here; callers that allow null must test
  // for it first, as List does.
  if (!value.isReference()) throw FormatError("a missing " + Quoted(expected.name) + " record");
  const ClassObject* instance = graph_.ClassAt(value.target());
  if (instance == nullptr) throw FormatError("a " + Quoted(expected.name) + " record that is no class instance");
  CheckClass(*instance, expected);
  return *instance;
}

std::optional<std::vector<const ClassObject*>> RecordGraphReader::List(const Value& value, const ClassLayout& listLayout,
                                                                      const ClassLayout& itemLayout,
                                                                      std::size_t* skippedNulls) {
  if (value.isNull()) return std::nullopt;
  const ClassObject& list = Object(value, listLayout);
  // Object has already matched the class to listLayout, so the fixed positions do mean _items and
  // _size.
  const Value& itemsValue = list.values[kListItems];
  const ArrayObject* items = itemsValue.isReference() ? graph_.ArrayAt(itemsValue.target()) : nullptr;
  if (items == nullptr) throw FormatError("a list of " + Quoted(itemLayout.name) + " without its item array");
  if (items->lengths.size() != 1 || items->elementType != TypeInfo::Class(itemLayout.name, RecordClasses::kLibrary)) {
    throw FormatError("the item array of a list of " + Quoted(itemLayout.name) + " is of another type");
  }
  // The array is usually longer than the list, since its length is a capacity: five items sit in
  // an array of eight. Only _size tells how many slots count.
  const std::int32_t size = Int32(list, kListSize);
  if (size < 0 || size > items->count) {
    throw FormatError("a list of " + Quoted(itemLayout.name) + " claims " + std::to_string(size) + " items in an array of " +
                      std::to_string(items->count));
  }
  // Charged before the reserve below, so a huge claimed size fails before memory is set aside for
  // it.
  Spend(static_cast<std::size_t>(size));
  std::vector<const ClassObject*> records;
  records.reserve(static_cast<std::size_t>(size));
  // The array holds its non-null elements in index order.
  auto element = items->elements.begin();
  for (std::int32_t i = 0; i < size; ++i) {
    // With size 3 and elements at 0 and 2, step 1 meets the element of index 2 and counts a null
    // without moving on, and step 2 then takes that element.
    if (element == items->elements.end() || element->index != i) {
      if (skippedNulls == nullptr) {
        throw FormatError("a list of " + Quoted(itemLayout.name) + " holds a null item at " + std::to_string(i));
      }
      ++*skippedNulls;
      continue;
    }
    records.push_back(&Object(element->value, itemLayout));
    ++element;
  }
  return records;
}

std::int32_t RecordGraphReader::Int32(const ClassObject& record, std::size_t member) const {
  return record.values.at(member).AsInt32();
}

float RecordGraphReader::Single(const ClassObject& record, std::size_t member) const {
  return record.values.at(member).AsSingle();
}

std::string RecordGraphReader::String(const ClassObject& record, std::size_t member) {
  const Value& value = record.values.at(member);
  if (value.isNull()) return {};
  const auto* text = value.isReference() ? graph_.StringAt(value.target()) : nullptr;
  if (text == nullptr) throw FormatError("a string member that holds no string");
  // Charged on each read, not once per string object, because each caller gets its own copy of the
  // text.
  Spend(text->value.size());
  return text->value;
}

GAME_IDs RecordGraphReader::GameId(const ClassObject& record, std::size_t member) {
  // The id is stored as an object of its own with a single member at position 0, so a null or an
  // object of another class throws here.
  const ClassObject& value = Object(record.values.at(member), RecordClasses::GameIds());
  return static_cast<GAME_IDs>(Int32(value, 0));
}

}  // namespace quorvex
