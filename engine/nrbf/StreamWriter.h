#pragma once

#include "engine/nrbf/ByteWriter.h"
#include "engine/nrbf/Graph.h"

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine::nrbf {

// Writes a Graph as one MS-NRBF stream, in the layout BinaryFormatter gives:
//  - the header (root id 1), then the root, then every object reached through
//    a reference, first reached first written, MessageEnd last;
//  - object ids count up from 1 as the writer first reaches each object,
//    libraries included (a library just before the first record needing it);
//  - the first instance of a class carries its metadata
//    ((System)ClassWithMembersAndTypes), later ones are ClassWithId records;
//  - strings and values of value-type classes are written where first used
//    and referred to afterwards; value-type instances take negative ids;
//  - consecutive null array elements become one ObjectNull (1),
//    ObjectNullMultiple256 (2 to 255) or ObjectNullMultiple (256 or more).
// A graph whose values do not fit their types throws std::invalid_argument.
class StreamWriter {
 public:
  static std::vector<std::uint8_t> Write(const Graph& graph);

 private:
  explicit StreamWriter(const Graph& graph);

  // Where a value is written, for the message should it not fit.
  struct Place {
    std::string_view owner;
    std::string_view member;
    std::string Describe() const { return std::string(owner) + "." + std::string(member); }
  };

  std::vector<std::uint8_t> Run();
  std::int32_t NextId();
  void WriteObjectRecord(ObjectIndex index, std::int32_t id, int depth);
  void WriteClassRecord(const ClassObject& instance, std::int32_t id, int depth);
  void WriteClassMetadata(const ClassLayout& layout, std::int32_t id);
  void WriteAdditionalInfo(const TypeInfo& type);
  void WriteArrayRecord(const ArrayObject& array, std::int32_t id, int depth);
  void WriteArrayElements(const ArrayObject& array, int depth);
  void WriteNullRun(std::int64_t count);
  void WriteStringRecord(const StringObject& text, std::int32_t id);
  void WriteValue(const TypeInfo& type, const Value& value, int depth, const Place& where);
  void WritePrimitive(PrimitiveType type, const Value& value, const Place& where);
  void EnsureLibrary(const std::string& name);
  std::int32_t LibraryId(const std::string& name) const;

  const Graph& graph_;
  ByteWriter out_;
  std::int32_t lastId_ = 0;
  std::vector<std::int32_t> ids_;          // per object; 0 until first reached
  std::vector<std::int32_t> metadataIds_;  // per class; 0 until its metadata is written
  std::map<std::string, std::int32_t> libraries_;
  std::deque<ObjectIndex> pending_;
};

}  // namespace engine::nrbf
