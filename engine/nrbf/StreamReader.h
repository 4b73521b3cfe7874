#pragma once

#include "engine/nrbf/ByteReader.h"
#include "engine/nrbf/Graph.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <map>
#include <utility>
#include <vector>

namespace engine::nrbf {

// Reads one MS-NRBF stream into a Graph. It takes the records that object
// graphs of plain classes, lists and enumerations are made of: the header,
// libraries, classes with their members and types and ClassWithId repeats,
// strings, arrays (BinaryArray), references in either direction, the three
// null forms, and negative ids; MessageEnd ends the stream.
//
// The bytes may be damaged or hostile: every length and count is checked
// against what is left, nothing is allocated beyond what the bytes can hold,
// and anything malformed (a cut-short stream, a dangling reference, a cycle, a
// value that does not fit its member's type, ...) throws FormatError.
class StreamReader {
 public:
  static Graph Read(std::span<const std::uint8_t> bytes);

 private:
  explicit StreamReader(std::span<const std::uint8_t> bytes) : in_(bytes) {}

  Graph Run();
  void ReadHeader();
  RecordType ReadRecordType(std::size_t at, std::string_view what);
  void ReadLibrary(std::size_t at);
  std::int32_t ReadClassRecord(RecordType type, int depth, std::size_t at);
  std::uint32_t ReadClassMetadata(RecordType type);
  TypeInfo ReadAdditionalInfo(BinaryType type);
  PrimitiveType ReadPrimitiveType(std::string_view what);
  std::int32_t ReadArrayRecord(int depth, std::size_t at);
  std::vector<ArrayElement> ReadArrayElements(BinaryType type, PrimitiveType primitive, std::int32_t count, int depth);
  std::int32_t ReadStringRecord(std::size_t at);
  Value ReadMemberValue(BinaryType type, PrimitiveType primitive, int depth);
  Value ReadValueRecord(int depth);
  Value ReadPrimitive(PrimitiveType type);
  const std::string& LibraryName(std::int32_t libraryId);
  void CheckDepth(int depth, std::size_t at) const;
  void Register(std::int32_t objectId, ObjectIndex index, std::size_t at);

  // After the last record: references become object indices and the graph is checked.
  void IndexObjectIds();
  const ObjectIndex* FindObject(std::int32_t objectId) const;
  void ResolveReferences();
  void CheckValueKinds() const;
  void CheckNoCycles() const;
  [[noreturn]] void FailAtObject(ObjectIndex index, const std::string& message) const;

  ByteReader in_;
  Graph graph_;
  std::int32_t rootId_ = 0;
  // Stream id and index of every object; sorted once the last record is read.
  // (Sorted vectors and trees keep lookups fast whatever ids a stream picks.)
  std::vector<std::pair<std::int32_t, ObjectIndex>> objectsById_;
  bool idsAscending_ = true;
  // When the ids lie close together: the object index per id from lowestId_ on.
  std::vector<ObjectIndex> byDenseId_;
  std::int64_t lowestId_ = 0;
  std::map<std::int32_t, std::uint32_t> classesByMetadataId_;
  std::map<std::int32_t, std::string> libraries_;
  // Per object index: its id in the stream and the offset of its record.
  std::vector<std::int32_t> streamIds_;
  std::vector<std::size_t> offsets_;
};

}  // namespace engine::nrbf
