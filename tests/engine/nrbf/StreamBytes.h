/*
 * Builds serialized streams by hand: small functions describe the members of a class, and each
 * StreamBytes call appends a record or a bare value and returns the same object, so that calls
 * chain. The order of calls is the order of the bytes. Ids, counts and lengths are written as
 * given and not checked against each other. A class or array call writes just the declaration; its
 * values must follow as further calls, in member or element order.
 */
#pragma once

#include "engine/nrbf/ByteWriter.h"
#include "engine/nrbf/Enums.h"

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::nrbf::testing {

// One member of a hand-assembled class record.
struct RawMember {
  std::string name;
  // Decides which of the fields below Class() writes; the others are ignored.
  BinaryType type;
  PrimitiveType primitive = PrimitiveType::None;  // Primitive
  std::string className;                          // SystemClass, Class
  std::int32_t libraryId = 0;                     // Class
};

// For member types without a class name. A Primitive member has to name its primitive too, since
// that byte is written from the default otherwise.
inline RawMember Member(std::string name, BinaryType type, PrimitiveType primitive = PrimitiveType::None) {
  return {std::move(name), type, primitive, {}, 0};
}
inline RawMember Int32Member(std::string name) { return Member(std::move(name), BinaryType::Primitive, PrimitiveType::Int32); }
inline RawMember StringMember(std::string name) { return Member(std::move(name), BinaryType::String); }
inline RawMember SingleMember(std::string name) { return Member(std::move(name), BinaryType::Primitive, PrimitiveType::Single); }
inline RawMember SystemClassMember(std::string name, std::string className) {
  return {std::move(name), BinaryType::SystemClass, PrimitiveType::None, std::move(className), 0};
}
// In a well-formed stream the library is the id of an earlier Library() record.
inline RawMember ClassMember(std::string name, std::string className, std::int32_t library) {
  return {std::move(name), BinaryType::Class, PrimitiveType::None, std::move(className), library};
}

// Assembles stream bytes record by record, so tests can state exactly what a
// stream holds, malformed streams included.
class StreamBytes {
 public:
  StreamBytes& Byte(std::uint8_t value) { out_.WriteByte(value); return *this; }
  StreamBytes& Int32(std::int32_t value) { out_.WriteInt32(value); return *this; }
  // Writes the float's bit pattern, so no value is rounded or converted.
  StreamBytes& Single(float value) { out_.WriteBits(std::bit_cast<std::uint32_t>(value), 4); return *this; }
  // A bare length-prefixed string without record type or id; Text() writes a string that is an
  // object of its own.
  StreamBytes& String(std::string_view text) { out_.WriteString(text); return *this; }
  // Writes the type byte alone, so a test can start a record and then fill it in wrongly or break
  // it off.
  StreamBytes& Record(RecordType type) { return Byte(static_cast<std::uint8_t>(type)); }

  // The last two numbers are the major and minor format version, 1.0.
  StreamBytes& Header(std::int32_t rootId = 1) {
    return Record(RecordType::SerializedStreamHeader).Int32(rootId).Int32(-1).Int32(1).Int32(0);
  }
  StreamBytes& Library(std::int32_t id, std::string_view name) { return Record(RecordType::BinaryLibrary).Int32(id).String(name); }
  // ClassWithMembersAndTypes, or SystemClassWithMembersAndTypes when libraryId is 0.
  StreamBytes& Class(std::int32_t id, std::string_view name, const std::vector<RawMember>& members, std::int32_t libraryId) {
    Record(libraryId == 0 ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
    Int32(id).String(name).Int32(static_cast<std::int32_t>(members.size()));
    // The format groups by kind of information and not by member: first all names, then all type
    // bytes, then the extra type details. Merging these loops would produce a different stream.
    for (const auto& member : members) String(member.name);
    for (const auto& member : members) Byte(static_cast<std::uint8_t>(member.type));
    for (const auto& member : members) {
      // A String member matches none of these branches and adds nothing in this pass.
      if (member.type == BinaryType::Primitive || member.type == BinaryType::PrimitiveArray) {
        Byte(static_cast<std::uint8_t>(member.primitive));
      } else if (member.type == BinaryType::SystemClass) {
        String(member.className);
      } else if (member.type == BinaryType::Class) {
        String(member.className).Int32(member.libraryId);
      }
    }
    // The library id closes the record; the system form chosen above has no such field.
    if (libraryId != 0) Int32(libraryId);
    return *this;
  }
  // Reuses the layout of the earlier object `metadataId`, so the member values follow directly.
  StreamBytes& ClassWithId(std::int32_t id, std::int32_t metadataId) {
    return Record(RecordType::ClassWithId).Int32(id).Int32(metadataId);
  }
  StreamBytes& Text(std::int32_t id, std::string_view value) { return Record(RecordType::BinaryObjectString).Int32(id).String(value); }
  StreamBytes& Ref(std::int32_t id) { return Record(RecordType::MemberReference).Int32(id); }
  StreamBytes& Null() { return Record(RecordType::ObjectNull); }
  // The count is a single byte here, so it ends at 255; Nulls() writes a full Int32.
  StreamBytes& Nulls256(std::uint8_t count) { return Record(RecordType::ObjectNullMultiple256).Byte(count); }
  StreamBytes& Nulls(std::int32_t count) { return Record(RecordType::ObjectNullMultiple).Int32(count); }
  // BinaryArray, single dimension, elements of class `className` in `libraryId`.
  StreamBytes& ClassArray(std::int32_t id, std::int32_t length, std::string_view className, std::int32_t libraryId) {
    // After the id come the array kind (0 for single), the number of dimensions and one length for
    // each of them. The element type follows, and for a class also its name and library.
    return Record(RecordType::BinaryArray).Int32(id).Byte(0).Int32(1).Int32(length)
        .Byte(static_cast<std::uint8_t>(BinaryType::Class)).String(className).Int32(libraryId);
  }
  // BinaryArray, single dimension, elements typed String.
  StreamBytes& StringArray(std::int32_t id, std::int32_t length) {
    // Ends at the element type, because String needs no further details.
    return Record(RecordType::BinaryArray).Int32(id).Byte(0).Int32(1).Int32(length)
        .Byte(static_cast<std::uint8_t>(BinaryType::String));
  }
  StreamBytes& End() { return Record(RecordType::MessageEnd); }

  // Comes last in a chain. It does not add the end record, so a stream without End() stays without
  // one.
  std::vector<std::uint8_t> Take() { return out_.Take(); }

 private:
  ByteWriter out_;
};

}  // namespace engine::nrbf::testing
