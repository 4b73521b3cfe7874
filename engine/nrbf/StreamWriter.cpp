/*
 * Serializes a Graph into a record stream, starting at its root and writing just the objects
 * reachable from there. A queue holds objects whose id was handed out but whose record is still
 * due; Run writes them one by one, and writing their values may queue more. Strings and value
 * types are written in place at first use, other objects are referred to and queued. The id tables
 * shared by all methods ensure that an object is written once and that later uses become
 * references.
 */
#include "engine/nrbf/StreamWriter.h"

#include <limits>
#include <stdexcept>

namespace engine::nrbf {

namespace {

// Written into the header before any id is handed out, so Run has to number the root before every
// other object and library.
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kHeaderId = -1;
constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;
constexpr std::int64_t kShortNullRunLimit = 255;  // longest run one byte can count
// StreamReader refuses records nested deeper than the same number, so the two limits belong
// together.
constexpr int kMaxNesting = 64;

void WriteRecordType(ByteWriter& out, RecordType type) { out.WriteByte(static_cast<std::uint8_t>(type)); }

}  // namespace

std::vector<std::uint8_t> StreamWriter::Write(const Graph& graph) { return StreamWriter(graph).Run(); }

// An entry of 0 means that no id has been given yet, which works because 0 is not used as an id.
StreamWriter::StreamWriter(const Graph& graph)
    : graph_(graph), ids_(graph.objectCount(), 0), metadataIds_(graph.classCount(), 0) {}

// Objects and libraries draw from the same counter, so a number is not handed out twice. Its range
// also allows value types to negate the result without overflow.
std::int32_t StreamWriter::NextId() {
  if (lastId_ == std::numeric_limits<std::int32_t>::max()) throw std::length_error("too many objects for one stream");
  return ++lastId_;
}

std::vector<std::uint8_t> StreamWriter::Run() {
  if (!graph_.root()) throw std::invalid_argument("the graph has no root");
  const ObjectIndex root = *graph_.root();
  WriteRecordType(out_, RecordType::SerializedStreamHeader);
  out_.WriteInt32(kRootId);
  out_.WriteInt32(kHeaderId);
  out_.WriteInt32(kMajorVersion);
  out_.WriteInt32(kMinorVersion);

  ids_[root] = NextId();
  pending_.push_back(root);
  while (!pending_.empty()) {
    const ObjectIndex index = pending_.front();
    pending_.pop_front();
    // The id was fixed when the object was queued, because references already written use it.
    WriteObjectRecord(index, ids_[index], 0);
  }
  WriteRecordType(out_, RecordType::MessageEnd);
  return out_.Take();
}

// Depth counts value types written inside each other; objects from the queue start again at 0.
void StreamWriter::WriteObjectRecord(ObjectIndex index, std::int32_t id, int depth) {
  if (depth > kMaxNesting) throw std::invalid_argument("value types nested too deeply (or containing themselves)");
  const Object& object = graph_.object(index);
  if (const auto* instance = std::get_if<ClassObject>(&object)) {
    WriteClassRecord(*instance, id, depth);
  } else if (const auto* array = std::get_if<ArrayObject>(&object)) {
    WriteArrayRecord(*array, id, depth);
  } else {
    WriteStringRecord(std::get<StringObject>(object), id);
  }
}

// Writes a complete record, so it must be called before the record that needs the library has
// begun. In front of an inline value this is fine too, as the reader accepts libraries there.
void StreamWriter::EnsureLibrary(const std::string& name) {
  if (name.empty() || libraries_.count(name) != 0) return;
  const std::int32_t id = NextId();
  libraries_.emplace(name, id);
  WriteRecordType(out_, RecordType::BinaryLibrary);
  out_.WriteInt32(id);
  out_.WriteString(name);
}

// Throws std::out_of_range for a name that EnsureLibrary has not declared.
std::int32_t StreamWriter::LibraryId(const std::string& name) const { return libraries_.at(name); }

void StreamWriter::WriteClassRecord(const ClassObject& instance, std::int32_t id, int depth) {
  const ClassLayout& layout = graph_.LayoutOf(instance);
  std::int32_t& metadataId = metadataIds_.at(instance.classIndex);
  // The first instance of a class carries the full metadata, and later ones just name the id of
  // that first record.
  if (metadataId != 0) {
    WriteRecordType(out_, RecordType::ClassWithId);
    out_.WriteInt32(id);
    out_.WriteInt32(metadataId);
  } else {
    WriteClassMetadata(layout, id);
    // Set before the values are written, since an inline value among them may be of a class
    // already described and can then use the short form.
    metadataId = id;
  }
  for (std::size_t i = 0; i < layout.members.size(); ++i) {
    // at() throws if the instance has fewer values than its layout has members.
    WriteValue(layout.members[i].type, instance.values.at(i), depth, {layout.name, layout.members[i].name});
  }
}

void StreamWriter::WriteClassMetadata(const ClassLayout& layout, std::int32_t id) {
  // All libraries must be out before the class record starts, as their records cannot stand inside
  // its member list.
  EnsureLibrary(layout.libraryName);
  for (const MemberInfo& member : layout.members) EnsureLibrary(member.type.libraryName);
  WriteRecordType(out_, layout.isSystemClass() ? RecordType::SystemClassWithMembersAndTypes
                                               : RecordType::ClassWithMembersAndTypes);
  out_.WriteInt32(id);
  out_.WriteString(layout.name);
  out_.WriteInt32(static_cast<std::int32_t>(layout.members.size()));
  for (const MemberInfo& member : layout.members) out_.WriteString(member.name);
  // Names, type codes and additional info go out as three separate runs, in the order in which
  // ReadClassMetadata takes them.
  for (const MemberInfo& member : layout.members) out_.WriteByte(static_cast<std::uint8_t>(member.type.binaryType));
  for (const MemberInfo& member : layout.members) WriteAdditionalInfo(member.type);
  if (!layout.isSystemClass()) out_.WriteInt32(LibraryId(layout.libraryName));
}

void StreamWriter::WriteAdditionalInfo(const TypeInfo& type) {
  switch (type.binaryType) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray:
      out_.WriteByte(static_cast<std::uint8_t>(type.primitiveType));
      break;
    case BinaryType::SystemClass:
      out_.WriteString(type.className);
      break;
    case BinaryType::Class:
      out_.WriteString(type.className);
      out_.WriteInt32(LibraryId(type.libraryName));
      break;
    default:
      break;
  }
}

// The element count itself is not written. A reader derives it from the product of the lengths, so
// array.count has to agree with that product.
void StreamWriter::WriteArrayRecord(const ArrayObject& array, std::int32_t id, int depth) {
  EnsureLibrary(array.elementType.libraryName);
  WriteRecordType(out_, RecordType::BinaryArray);
  out_.WriteInt32(id);
  out_.WriteByte(static_cast<std::uint8_t>(array.shape));
  out_.WriteInt32(static_cast<std::int32_t>(array.lengths.size()));
  for (std::int32_t length : array.lengths) out_.WriteInt32(length);
  if (HasLowerBounds(array.shape)) {
    for (std::int32_t bound : array.lowerBounds) out_.WriteInt32(bound);
  }
  out_.WriteByte(static_cast<std::uint8_t>(array.elementType.binaryType));
  WriteAdditionalInfo(array.elementType);
  WriteArrayElements(array, depth);
}

// Turns gaps between stored elements into null runs. With count 10 and elements at 2 and 6, it
// writes 2 nulls, an element, 3 nulls, an element and 3 nulls.
void StreamWriter::WriteArrayElements(const ArrayObject& array, int depth) {
  const bool primitive = array.elementType.binaryType == BinaryType::Primitive;
  std::int64_t next = 0;   // position after the last element handled
  std::int64_t nulls = 0;  // nulls since the last element written
  auto flushNulls = [&] {
    if (nulls == 0) return;
    // Primitive values have no record type byte, so a null could not be told from a value; every
    // position must be filled.
    if (primitive) throw std::invalid_argument("an array of primitives cannot hold nulls");
    WriteNullRun(nulls);
    nulls = 0;
  };
  for (const ArrayElement& element : array.elements) {
    // As next is one past the last index, this also refuses the same index twice.
    if (element.index < next || element.index >= array.count) {
      throw std::invalid_argument("array elements out of order or out of range");
    }
    nulls += element.index - next;
    next = element.index + 1;
    // An explicit null joins the gap around it, so both end up in one run.
    if (element.value.isNull()) {
      ++nulls;
      continue;
    }
    flushNulls();
    WriteValue(array.elementType, element.value, depth, {"an array", "element"});
  }
  // Covers the nulls behind the last element, or the whole array if it stores none.
  nulls += array.count - next;
  flushNulls();
}

// Picks the shortest form: 1 null takes 1 byte, 200 take 2 and 300 take 5. The count must be at
// least 1.
void StreamWriter::WriteNullRun(std::int64_t count) {
  if (count == 1) {
    WriteRecordType(out_, RecordType::ObjectNull);
  } else if (count <= kShortNullRunLimit) {
    WriteRecordType(out_, RecordType::ObjectNullMultiple256);
    out_.WriteByte(static_cast<std::uint8_t>(count));
  } else {
    WriteRecordType(out_, RecordType::ObjectNullMultiple);
    out_.WriteInt32(static_cast<std::int32_t>(count));
  }
}

void StreamWriter::WriteStringRecord(const StringObject& text, std::int32_t id) {
  WriteRecordType(out_, RecordType::BinaryObjectString);
  out_.WriteInt32(id);
  out_.WriteString(text.value);
}

// Chooses the form of one value. Primitives come first because they are written bare, while all
// other forms begin with a record type byte.
void StreamWriter::WriteValue(const TypeInfo& type, const Value& value, int depth, const Place& where) {
  if (type.binaryType == BinaryType::Primitive) {
    WritePrimitive(type.primitiveType, value, where);
    return;
  }
  if (value.isNull()) {
    WriteRecordType(out_, RecordType::ObjectNull);
    return;
  }
  if (!value.isReference()) throw std::invalid_argument(where.Describe() + ": a primitive where a reference belongs");
  const ObjectIndex target = value.target();
  // Must come before the lookups below, which use the target as an index.
  if (target >= graph_.objectCount()) throw std::invalid_argument(where.Describe() + ": reference to no object of the graph");
  const Object& object = graph_.object(target);
  if (ids_[target] != 0) {
    WriteRecordType(out_, RecordType::MemberReference);
    out_.WriteInt32(ids_[target]);
    return;
  }
  const auto* instance = std::get_if<ClassObject>(&object);
  if (instance != nullptr && graph_.LayoutOf(*instance).valueType) {
    // Written where first used, under a negative id. Values are normally used
    // once; should one be used again it is referred to, not copied.
    ids_[target] = -NextId();
    // The id is already stored at this point, so a reference back to this object from inside it
    // becomes a MemberReference instead of endless recursion.
    WriteObjectRecord(target, ids_[target], depth + 1);
    return;
  }
  ids_[target] = NextId();
  // A string refers to nothing else, so writing it in place adds no recursion.
  if (std::holds_alternative<StringObject>(object)) {
    WriteStringRecord(std::get<StringObject>(object), ids_[target]);
    return;
  }
  // Queuing instead of recursing keeps the call stack flat for long chains such as linked lists.
  // The reference below thus points forward to a record that Run writes later.
  pending_.push_back(target);
  WriteRecordType(out_, RecordType::MemberReference);
  out_.WriteInt32(ids_[target]);
}

void StreamWriter::WritePrimitive(PrimitiveType type, const Value& value, const Place& where) {
  // The stream does not tag single values with their type, so a mismatch written here would be
  // misread without notice.
  if (!value.Is(type)) {
    throw std::invalid_argument(where.Describe() + ": value is no " + std::string(PrimitiveTypeName(type)));
  }
  if (type == PrimitiveType::Char) {
    out_.WriteCodePoint(static_cast<std::uint32_t>(value.bits()));
  } else if (FixedSize(type) != 0) {
    out_.WriteBits(value.bits(), FixedSize(type));
  } else {
    throw std::invalid_argument(where.Describe() + ": no primitive type of a value");
  }
}

}  // namespace engine::nrbf
