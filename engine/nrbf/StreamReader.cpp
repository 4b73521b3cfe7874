/*
 * Turns the bytes of one binary object stream into a checked Graph in two phases. The first walks
 * the records front to back, recursing into records that sit inside the values of others; an
 * object joins the graph once its contents are read, with its references still holding raw stream
 * ids. The second starts after MessageEnd: it indexes the ids, swaps them for object indices, then
 * checks the kinds of the targets and looks for cycles. Those passes build on each other and must
 * keep their order. Malformed input leaves by an exception, so a caller gets a whole graph or
 * none.
 */
#include "engine/nrbf/StreamReader.h"

#include "engine/nrbf/FormatError.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <utility>

namespace engine::nrbf {

namespace {

constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;
// ReadRecordType refuses higher codes before it casts. Codes up to this one may still be record
// types that the callers turn down by name.
constexpr std::uint8_t kLastRecordType = static_cast<std::uint8_t>(RecordType::ArraySingleString);
// Inline records (value types inside value types) deeper than this are refused,
// so a hostile stream cannot exhaust the call stack.
constexpr int kMaxNesting = 64;
constexpr std::size_t kInt32Size = 4;
// Ids spread no wider than this are looked up in a table with one slot per id.
constexpr std::int64_t kDenseIdFactor = 4;
// Keeps the table in proportion to the object count: 10 objects may spread over 4 * 10 + 4096 =
// 4136 ids, while two objects with ids 1 and 2000000000 go to the sorted search instead.
constexpr std::int64_t kDenseIdAllowance = 4096;
// Marks a table slot whose id no object uses, so it must not occur as a real index.
constexpr ObjectIndex kNoObject = std::numeric_limits<ObjectIndex>::max();

// While the records are read, a reference holds the stream id it names; the
// resolution pass turns it into the object's index.
Value PendingReference(std::int32_t objectId) { return Value::Reference(std::bit_cast<std::uint32_t>(objectId)); }
// The bit pattern survives the round trip through the unsigned target: id -3 is held as 4294967293
// and comes back as -3.
std::int32_t PendingId(const Value& value) { return std::bit_cast<std::int32_t>(value.target()); }

bool IsClassRecord(RecordType type) {
  return type == RecordType::ClassWithId || type == RecordType::SystemClassWithMembersAndTypes ||
         type == RecordType::ClassWithMembersAndTypes;
}

// Char is named on its own because its width depends on the code point, so it is not read through
// FixedSize.
bool IsValuePrimitive(PrimitiveType type) {
  return type == PrimitiveType::Char || FixedSize(type) != 0;
}

const char* KindName(const Object& object) {
  if (std::holds_alternative<ClassObject>(object)) return "a class instance";
  if (std::holds_alternative<ArrayObject>(object)) return "an array";
  return "a string";
}

// Compares the kind of object only, not class names. A reference in a Primitive slot does not fit
// whatever it points to.
bool Fits(BinaryType type, const Object& target) {
  switch (type) {
    case BinaryType::String:
      return std::holds_alternative<StringObject>(target);
    case BinaryType::SystemClass:
    case BinaryType::Class:  // "Player[]" and the like name arrays as classes
      return !std::holds_alternative<StringObject>(target);
    case BinaryType::ObjectArray:
    case BinaryType::StringArray:
    case BinaryType::PrimitiveArray:
      return std::holds_alternative<ArrayObject>(target);
    case BinaryType::Object:
      return true;
    case BinaryType::Primitive:
      return false;
  }
  return false;
}

// The values of an object that may hold references, one slot each.
std::size_t SlotCount(const Object& object) {
  if (const auto* instance = std::get_if<ClassObject>(&object)) return instance->values.size();
  if (const auto* array = std::get_if<ArrayObject>(&object)) return array->elements.size();
  return 0;
}

// Must not be called for a string, where std::get would throw; SlotCount gives 0 for strings,
// which keeps loops over the slots away from it.
const Value& SlotAt(const Object& object, std::size_t slot) {
  if (const auto* instance = std::get_if<ClassObject>(&object)) return instance->values[slot];
  return std::get<ArrayObject>(object).elements[slot].value;
}

Value& SlotAt(Object& object, std::size_t slot) {
  if (auto* instance = std::get_if<ClassObject>(&object)) return instance->values[slot];
  return std::get<ArrayObject>(object).elements[slot].value;
}

}  // namespace

Graph StreamReader::Read(std::span<const std::uint8_t> bytes) { return StreamReader(bytes).Run(); }

// References may point forward, so none is resolved until the last record is in. IndexObjectIds
// has to come before ResolveReferences, which looks ids up, and both checks after it use the
// targets as object indices.
Graph StreamReader::Run() {
  ReadHeader();
  for (;;) {
    const std::size_t at = in_.offset();
    // Tested before the type byte is read so that a missing MessageEnd gets its own message.
    if (in_.remaining() == 0) in_.Fail("the stream ends before its MessageEnd record");
    const RecordType type = ReadRecordType(at, "a record");
    // Bytes behind MessageEnd are left unread.
    if (type == RecordType::MessageEnd) break;
    if (type == RecordType::BinaryLibrary) {
      ReadLibrary(at);
    } else if (IsClassRecord(type)) {
      // Depth 0 means the record stands between objects; a greater depth tells ReadClassRecord
      // that it sits inside another value.
      ReadClassRecord(type, 0, at);
    } else if (type == RecordType::BinaryArray) {
      ReadArrayRecord(0, at);
    } else if (type == RecordType::BinaryObjectString) {
      ReadStringRecord(at);
    } else {
      in_.FailAt(at, std::string("unexpected ") + RecordTypeName(type) + " record between objects");
    }
  }
  IndexObjectIds();
  ResolveReferences();
  CheckValueKinds();
  CheckNoCycles();
  // The move is spelled out because graph_ is a member, which a plain return would copy.
  return std::move(graph_);
}

void StreamReader::ReadHeader() {
  if (in_.remaining() == 0) in_.Fail("the stream is empty");
  if (in_.ReadByte("the header") != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
    in_.FailAt(0, "the stream does not start with a SerializationHeaderRecord");
  }
  rootId_ = in_.ReadInt32("the header");
  in_.ReadInt32("the header");  // HeaderId: no meaning to a reader
  const std::int32_t major = in_.ReadInt32("the header");
  const std::int32_t minor = in_.ReadInt32("the header");
  if (major != kMajorVersion || minor != kMinorVersion) {
    in_.FailAt(0, "unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
  }
}

// The caller takes the offset before this call, so that an error points at the type byte and not
// behind it.
RecordType StreamReader::ReadRecordType(std::size_t at, std::string_view what) {
  const std::uint8_t code = in_.ReadByte(what);
  if (code > kLastRecordType) in_.FailAt(at, "unknown or unsupported record type " + std::to_string(code));
  return static_cast<RecordType>(code);
}

void StreamReader::ReadLibrary(std::size_t at) {
  const std::int32_t id = in_.ReadInt32("a BinaryLibrary record");
  std::string name = in_.ReadString("a library name");
  // emplace leaves an existing entry alone and reports it, so a second declaration cannot rename a
  // library already in use.
  if (!libraries_.emplace(id, std::move(name)).second) {
    in_.FailAt(at, "library id " + std::to_string(id) + " is declared twice");
  }
}

// The reference stays valid while more libraries are added, since map entries do not move.
const std::string& StreamReader::LibraryName(std::int32_t libraryId) {
  auto found = libraries_.find(libraryId);
  if (found == libraries_.end()) in_.Fail("library id " + std::to_string(libraryId) + " names no earlier BinaryLibrary");
  return found->second;
}

void StreamReader::CheckDepth(int depth, std::size_t at) const {
  if (depth > kMaxNesting) in_.FailAt(at, "records nested more than " + std::to_string(kMaxNesting) + " deep");
}

// Must be called once per object, straight after it is added to the graph: streamIds_ and offsets_
// are indexed by object index and only line up if both grow in step with it. Repeated ids are
// accepted here and found by IndexObjectIds.
void StreamReader::Register(std::int32_t objectId, ObjectIndex index, std::size_t at) {
  if (objectId == 0) in_.FailAt(at, "object id 0 is not allowed");
  // An equal id clears the flag too, so a flag still set proves the ids strictly ascending. An
  // inline object is registered before the object around it, which often breaks the order.
  if (!objectsById_.empty() && objectId <= objectsById_.back().first) idsAscending_ = false;
  objectsById_.emplace_back(objectId, index);
  streamIds_.push_back(objectId);
  offsets_.push_back(at);
}

// Prepares one of two lookups for FindObject, a direct table or a sorted list, and refuses
// repeated ids in either case. It runs once, after the last Register.
void StreamReader::IndexObjectIds() {
  // Without objects, minmax_element would return end iterators that must not be dereferenced;
  // FindObject then finds nothing in the empty list.
  if (objectsById_.empty()) return;
  const auto [low, high] = std::minmax_element(objectsById_.begin(), objectsById_.end());
  // Widened first, since ids from -2147483648 to 2147483647 span 4294967296 values, more than 32
  // bits hold.
  const std::int64_t span = static_cast<std::int64_t>(high->first) - low->first + 1;
  if (span <= kDenseIdFactor * static_cast<std::int64_t>(objectsById_.size()) + kDenseIdAllowance) {
    // Ids as writers give them (counting up, negative ones mixed in): one slot per id.
    lowestId_ = low->first;
    byDenseId_.assign(static_cast<std::size_t>(span), kNoObject);
    for (const auto& [id, index] : objectsById_) {
      ObjectIndex& slot = byDenseId_[static_cast<std::size_t>(static_cast<std::int64_t>(id) - lowestId_)];
      // Entries are visited in the order they were registered, so the offset reported is that of
      // the later object.
      if (slot != kNoObject) in_.FailAt(offsets_[index], "object id " + std::to_string(id) + " is used twice");
      slot = index;
    }
    return;
  }
  // Pairs sort by id first, which brings repeated ids next to each other for the loop below.
  if (!idsAscending_) std::sort(objectsById_.begin(), objectsById_.end());
  for (std::size_t i = 1; i < objectsById_.size(); ++i) {
    if (objectsById_[i].first == objectsById_[i - 1].first) {
      const ObjectIndex later = std::max(objectsById_[i].second, objectsById_[i - 1].second);
      in_.FailAt(offsets_[later], "object id " + std::to_string(objectsById_[i].first) + " is used twice");
    }
  }
}

// Returns null for an unknown id, otherwise a pointer into the table or list, valid as long as
// neither changes. An empty table is the sign that the sorted list is in use.
const ObjectIndex* StreamReader::FindObject(std::int32_t objectId) const {
  if (!byDenseId_.empty()) {
    // With ids from -5 upwards, id 3 lies in slot 3 - (-5) = 8. The 64-bit difference cannot
    // overflow, and ids outside the table are caught by the range test.
    const std::int64_t slot = static_cast<std::int64_t>(objectId) - lowestId_;
    if (slot < 0 || slot >= static_cast<std::int64_t>(byDenseId_.size())) return nullptr;
    const ObjectIndex& index = byDenseId_[static_cast<std::size_t>(slot)];
    return index == kNoObject ? nullptr : &index;
  }
  auto found = std::lower_bound(objectsById_.begin(), objectsById_.end(), objectId,
                                [](const auto& entry, std::int32_t id) { return entry.first < id; });
  if (found == objectsById_.end() || found->first != objectId) return nullptr;
  return &found->second;
}

// Reads the id, finds or reads the layout, then reads one value per member in layout order. The
// object is registered last, so objects inlined in its values get lower indices than it has. The
// id returned lets ReadValueRecord make a reference to it.
std::int32_t StreamReader::ReadClassRecord(RecordType type, int depth, std::size_t at) {
  CheckDepth(depth, at);
  if (type != RecordType::ClassWithId && type != RecordType::SystemClassWithMembersAndTypes &&
      type != RecordType::ClassWithMembersAndTypes) {
    in_.FailAt(at, std::string("unsupported record type ") + RecordTypeName(type));
  }
  const std::int32_t objectId = in_.ReadInt32("a class record");
  std::uint32_t classIndex = 0;
  if (type == RecordType::ClassWithId) {
    const std::int32_t metadataId = in_.ReadInt32("a ClassWithId record");
    // Only records that carry their own metadata are entered here, so a ClassWithId must name one
    // of those and not another ClassWithId.
    auto found = classesByMetadataId_.find(metadataId);
    if (found == classesByMetadataId_.end()) {
      in_.FailAt(at, "ClassWithId refers to metadata id " + std::to_string(metadataId) +
                         ", which no earlier class record has");
    }
    classIndex = found->second;
  } else {
    classIndex = ReadClassMetadata(type);
    // Known from here on: an inline record inside this one may already repeat it.
    if (!classesByMetadataId_.emplace(objectId, classIndex).second) {
      in_.FailAt(at, "object id " + std::to_string(objectId) + " is used twice");
    }
  }
  // The mark belongs to the layout, so one inline instance makes it hold for all instances of that
  // class; StreamWriter uses it to decide what to write in place.
  if (depth > 0) graph_.layout(classIndex).valueType = true;

  const std::size_t memberCount = graph_.layout(classIndex).members.size();
  std::vector<Value> values;
  // A ClassWithId brings no member list of its own, so the layout may have far more members than
  // bytes are left. Every value takes at least one byte: with 1000 members and 12 bytes left, room
  // for 12 is enough before reading fails.
  values.reserve(std::min(memberCount, in_.remaining()));
  for (std::size_t i = 0; i < memberCount; ++i) {
    // Fetched anew each time: reading an inline record may add classes.
    const TypeInfo& member = graph_.layout(classIndex).members[i].type;
    values.push_back(ReadMemberValue(member.binaryType, member.primitiveType, depth));
  }
  Register(objectId, graph_.AddObject(classIndex, std::move(values)), at);
  return objectId;
}

// The member data comes in three runs: all names, all type codes, then the additional info of each
// type. The codes are kept aside because the third run cannot be parsed without them.
std::uint32_t StreamReader::ReadClassMetadata(RecordType type) {
  ClassLayout layout;
  layout.name = in_.ReadString("a class name");
  const std::int32_t memberCount = in_.ReadInt32("a member count");
  // Each member takes at least one byte for its name and one for its type.
  in_.RequireRoom(memberCount, 2, "the member list of class \"" + layout.name + '"');
  // The room check above has to come first, as this allocates by a count taken from the stream.
  layout.members.resize(static_cast<std::size_t>(memberCount));
  for (auto& member : layout.members) member.name = in_.ReadString("a member name");
  std::vector<BinaryType> types;
  types.reserve(layout.members.size());
  for (std::size_t i = 0; i < layout.members.size(); ++i) {
    const std::uint8_t code = in_.ReadByte("the member types");
    if (code > kLastBinaryType) in_.Fail("unknown member type " + std::to_string(code));
    types.push_back(static_cast<BinaryType>(code));
  }
  for (std::size_t i = 0; i < layout.members.size(); ++i) layout.members[i].type = ReadAdditionalInfo(types[i]);
  if (type == RecordType::ClassWithMembersAndTypes) {
    // The library id follows the whole member list. A system class has none, and its library name
    // stays empty.
    layout.libraryName = LibraryName(in_.ReadInt32("a library id"));
  }
  return graph_.AddClass(std::move(layout));
}

PrimitiveType StreamReader::ReadPrimitiveType(std::string_view what) {
  const std::size_t at = in_.offset();
  const auto type = static_cast<PrimitiveType>(in_.ReadByte(what));
  if (type == PrimitiveType::Decimal) in_.FailAt(at, "Decimal values are not supported");
  // Catches codes that stand for no readable value. Later reads can thus rely on a primitive type
  // being either Char or of a fixed, nonzero size.
  if (!IsValuePrimitive(type)) {
    in_.FailAt(at, "no primitive type of a value: " + std::to_string(static_cast<int>(type)));
  }
  return type;
}

// How many bytes follow depends on the type, so reading one type wrongly would shift everything
// after it.
TypeInfo StreamReader::ReadAdditionalInfo(BinaryType type) {
  TypeInfo info;
  info.binaryType = type;
  switch (type) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray:
      info.primitiveType = ReadPrimitiveType("a primitive type");
      break;
    case BinaryType::SystemClass:
      info.className = in_.ReadString("a class name");
      break;
    case BinaryType::Class:
      info.className = in_.ReadString("a class name");
      info.libraryName = LibraryName(in_.ReadInt32("a library id"));
      break;
    // The remaining types are complete with their code and have no further bytes.
    default:
      break;
  }
  return info;
}

std::int32_t StreamReader::ReadArrayRecord(int depth, std::size_t at) {
  CheckDepth(depth, at);
  const std::int32_t objectId = in_.ReadInt32("a BinaryArray record");
  const std::uint8_t shapeCode = in_.ReadByte("a BinaryArray record");
  if (shapeCode > kLastArrayShape) in_.FailAt(at, "unknown array shape " + std::to_string(shapeCode));
  ArrayObject array;
  array.shape = static_cast<ArrayShape>(shapeCode);
  const std::int32_t rank = in_.ReadInt32("the rank of an array");
  const bool rectangular = array.shape == ArrayShape::Rectangular || array.shape == ArrayShape::RectangularOffset;
  // Shapes that are not rectangular have exactly one dimension; a jagged array holds its inner
  // arrays as elements.
  if (rank < 1 || (!rectangular && rank != 1)) in_.FailAt(at, "array rank " + std::to_string(rank) + " does not fit its shape");
  in_.RequireRoom(rank, kInt32Size, "the lengths of an array");
  std::int64_t count = 1;
  for (std::int32_t i = 0; i < rank; ++i) {
    const std::int32_t length = in_.ReadInt32("the lengths of an array");
    if (length < 0) in_.FailAt(at, "negative array length " + std::to_string(length));
    array.lengths.push_back(length);
    count *= length;
    // Tested after each factor, so the product so far and the next length both fit 31 bits and the
    // 64-bit product cannot overflow. Lengths 65536 and 65536 give 4294967296 and are refused; a
    // length of 0 makes the count 0 and it stays so.
    if (count > std::numeric_limits<std::int32_t>::max()) in_.FailAt(at, "the array holds too many elements");
  }
  if (HasLowerBounds(array.shape)) {
    in_.RequireRoom(rank, kInt32Size, "the lower bounds of an array");
    for (std::int32_t i = 0; i < rank; ++i) array.lowerBounds.push_back(in_.ReadInt32("the lower bounds of an array"));
  }
  const std::uint8_t typeCode = in_.ReadByte("the element type of an array");
  if (typeCode > kLastBinaryType) in_.FailAt(at, "unknown element type " + std::to_string(typeCode));
  array.elementType = ReadAdditionalInfo(static_cast<BinaryType>(typeCode));
  array.count = static_cast<std::int32_t>(count);

  // For element types other than Primitive this may read whole records, which register their
  // objects before this array does.
  array.elements = ReadArrayElements(array.elementType.binaryType, array.elementType.primitiveType, array.count, depth);
  Register(objectId, graph_.AddArray(std::move(array)), at);
  return objectId;
}

// Elements are kept sparsely, each with its flat position, and null runs just move the position
// on. After nulls at 0 to 2, the first stored element has index 3.
std::vector<ArrayElement> StreamReader::ReadArrayElements(BinaryType type, PrimitiveType primitive, std::int32_t count,
                                                          int depth) {
  std::vector<ArrayElement> elements;
  if (type == BinaryType::Primitive) {
    const std::size_t size = primitive == PrimitiveType::Char ? 1 : FixedSize(primitive);
    // Must precede the reserve: a claimed million 4-byte values needs 4000000 bytes left in the
    // stream before any memory is taken.
    in_.RequireRoom(count, size, "an array of primitives");
    elements.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) elements.push_back({i, ReadPrimitive(primitive)});
    return elements;
  }
  // Nothing is reserved from here on, because a few bytes of null run can stand for up to
  // 2147483647 elements.
  std::int64_t next = 0;
  while (next < count) {
    const std::size_t at = in_.offset();
    // Peeked rather than read, since ReadValueRecord expects to read the type byte itself. Null
    // runs have to be handled here, as that method refuses them.
    const auto type = static_cast<RecordType>(in_.PeekByte("the elements of an array"));
    std::int64_t nulls = 0;
    if (type == RecordType::ObjectNull) {
      in_.ReadByte("a null");
      nulls = 1;
    } else if (type == RecordType::ObjectNullMultiple256) {
      in_.ReadByte("a null run");
      nulls = in_.ReadByte("the length of a null run");
    } else if (type == RecordType::ObjectNullMultiple) {
      in_.ReadByte("a null run");
      nulls = in_.ReadInt32("the length of a null run");
    } else {
      // A library record also takes this path. If a single null follows it, that null is stored as
      // an element with a null value.
      elements.push_back({static_cast<std::int32_t>(next), ReadValueRecord(depth)});
      ++next;
      continue;
    }
    // A run shorter than 1 would stall or move the position back, and one past the end would
    // overfill the array: with 10 elements and 7 done, a run of 4 is refused.
    if (nulls < 1 || nulls > count - next) {
      in_.FailAt(at, "a run of " + std::to_string(nulls) + " nulls does not fit the " +
                         std::to_string(count - next) + " elements left in the array");
    }
    next += nulls;
  }
  return elements;
}

std::int32_t StreamReader::ReadStringRecord(std::size_t at) {
  const std::int32_t objectId = in_.ReadInt32("a BinaryObjectString record");
  const ObjectIndex index = graph_.AddString(in_.ReadString("a string value"));
  Register(objectId, index, at);
  return objectId;
}

// Primitive values stand bare in the stream without a record type byte, so the declared type alone
// decides how many bytes are read.
Value StreamReader::ReadMemberValue(BinaryType type, PrimitiveType primitive, int depth) {
  if (type == BinaryType::Primitive) return ReadPrimitive(primitive);
  return ReadValueRecord(depth);
}

// Objects written in place are added to the graph like any others, and the value becomes a pending
// reference to their id. Depth grows for classes and arrays, which can nest further, but not for
// strings.
Value StreamReader::ReadValueRecord(int depth) {
  for (;;) {
    const std::size_t at = in_.offset();
    const RecordType type = ReadRecordType(at, "a member value");
    switch (type) {
      case RecordType::BinaryLibrary:
        ReadLibrary(at);
        continue;  // a library may precede the record that first uses it
      case RecordType::ObjectNull:
        return Value::Null();
      case RecordType::MemberReference:
        return PendingReference(in_.ReadInt32("a MemberReference record"));
      case RecordType::BinaryObjectString:
        return PendingReference(ReadStringRecord(at));
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
        return PendingReference(ReadClassRecord(type, depth + 1, at));
      case RecordType::BinaryArray:
        return PendingReference(ReadArrayRecord(depth + 1, at));
      default:
        in_.FailAt(at, std::string("unexpected ") + RecordTypeName(type) + " record where a value belongs");
    }
  }
}

Value StreamReader::ReadPrimitive(PrimitiveType type) {
  if (type == PrimitiveType::Char) return Value::Primitive(type, in_.ReadCodePoint("a Char value"));
  return Value::Primitive(type, in_.ReadBits(FixedSize(type), "a primitive value"));
}

void StreamReader::FailAtObject(ObjectIndex index, const std::string& message) const {
  in_.FailAt(offsets_[index], "object id " + std::to_string(streamIds_[index]) + ": " + message);
}

// May run only once: afterwards the targets are object indices, and a second pass would take them
// for stream ids.
void StreamReader::ResolveReferences() {
  for (ObjectIndex index = 0; index < graph_.objectCount(); ++index) {
    Object& object = graph_.object(index);
    for (std::size_t slot = 0; slot < SlotCount(object); ++slot) {
      Value& value = SlotAt(object, slot);
      if (!value.isReference()) continue;
      const ObjectIndex* target = FindObject(PendingId(value));
      if (target == nullptr) {
        FailAtObject(index, "refers to object id " + std::to_string(PendingId(value)) + ", which the stream does not hold");
      }
      value = Value::Reference(*target);
    }
  }
  const ObjectIndex* root = FindObject(rootId_);
  // The root id comes from the header, so there is no object whose offset could be reported.
  if (root == nullptr) throw FormatError("the root object id " + std::to_string(rootId_) + " is not in the stream");
  graph_.SetRoot(*root);
}

// Nulls pass for any declared type, and primitives need no test because they were read by the type
// declared for them. Member i belongs to value i, as ReadClassRecord reads one value per member.
void StreamReader::CheckValueKinds() const {
  for (ObjectIndex index = 0; index < graph_.objectCount(); ++index) {
    const Object& object = graph_.object(index);
    if (const auto* instance = std::get_if<ClassObject>(&object)) {
      const ClassLayout& layout = graph_.LayoutOf(*instance);
      for (std::size_t i = 0; i < instance->values.size(); ++i) {
        const Value& value = instance->values[i];
        const TypeInfo& type = layout.members[i].type;
        if (value.isReference() && !Fits(type.binaryType, graph_.object(value.target()))) {
          FailAtObject(index, "member \"" + layout.members[i].name + "\" of class \"" + layout.name + "\" is " +
                                  Describe(type) + " but holds " + KindName(graph_.object(value.target())));
        }
      }
    } else if (const auto* array = std::get_if<ArrayObject>(&object)) {
      for (const ArrayElement& element : array->elements) {
        if (element.value.isReference() && !Fits(array->elementType.binaryType, graph_.object(element.value.target()))) {
          FailAtObject(index, "an array of " + Describe(array->elementType) + " holds " +
                                  KindName(graph_.object(element.value.target())));
        }
      }
    }
  }
}

// Walks depth first with its own stack instead of recursion, since a chain of references can be as
// long as the object count and kMaxNesting does not bound it. Each object is entered once,
// whichever start reaches it first.
void StreamReader::CheckNoCycles() const {
  // kOnPath means the object is still in path, so reaching it again closes a loop; kDone means all
  // it refers to has been walked without finding one.
  enum : std::uint8_t { kUnvisited, kOnPath, kDone };
  struct Frame {
    ObjectIndex index;
    std::size_t nextSlot;
  };
  std::vector<std::uint8_t> state(graph_.objectCount(), kUnvisited);
  std::vector<Frame> path;
  for (ObjectIndex start = 0; start < graph_.objectCount(); ++start) {
    if (state[start] != kUnvisited) continue;
    state[start] = kOnPath;
    path.push_back({start, 0});
    while (!path.empty()) {
      Frame& frame = path.back();
      const Object& object = graph_.object(frame.index);
      if (frame.nextSlot == SlotCount(object)) {
        state[frame.index] = kDone;
        path.pop_back();
        continue;
      }
      // The slot is advanced before anything is pushed: a push can move the frames in memory, and
      // frame must not be used after it.
      const Value& value = SlotAt(object, frame.nextSlot++);
      if (!value.isReference()) continue;
      const ObjectIndex target = value.target();
      // With 0 to 2 and 2 to 0 the walk meets 0 while it is on the path and fails. Two objects
      // sharing a third are fine, as that one is done when the second gets there.
      if (state[target] == kOnPath) FailAtObject(target, "is reached again through its own references (a reference cycle)");
      if (state[target] == kUnvisited) {
        state[target] = kOnPath;
        path.push_back({target, 0});
      }
    }
  }
}

}  // namespace engine::nrbf
