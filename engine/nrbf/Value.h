#pragma once

#include "engine/nrbf/Enums.h"

#include <bit>
#include <cstdint>

namespace engine::nrbf {

// Index of an object within its Graph.
using ObjectIndex = std::uint32_t;

// One member value or array element: null, a primitive (kept as its raw bits,
// so floats keep every bit) or a reference to another object of the graph.
class Value {
 public:
  enum class Kind : std::uint8_t { Null, Primitive, Reference };

  Value() = default;
  static Value Null() { return Value(); }
  static Value Primitive(PrimitiveType type, std::uint64_t bits) { return Value(Kind::Primitive, type, bits); }
  static Value Int32(std::int32_t value) {
    return Primitive(PrimitiveType::Int32, std::bit_cast<std::uint32_t>(value));
  }
  static Value Single(float value) { return Primitive(PrimitiveType::Single, std::bit_cast<std::uint32_t>(value)); }
  static Value Reference(ObjectIndex target) { return Value(Kind::Reference, PrimitiveType::None, target); }

  Kind kind() const { return kind_; }
  bool isNull() const { return kind_ == Kind::Null; }
  bool isReference() const { return kind_ == Kind::Reference; }
  bool Is(PrimitiveType type) const { return kind_ == Kind::Primitive && primitiveType_ == type; }

  PrimitiveType primitiveType() const { return primitiveType_; }
  // The raw little-endian bits of a primitive value (a Char holds its code point).
  std::uint64_t bits() const { return payload_; }
  std::int32_t AsInt32() const { return std::bit_cast<std::int32_t>(static_cast<std::uint32_t>(payload_)); }
  float AsSingle() const { return std::bit_cast<float>(static_cast<std::uint32_t>(payload_)); }
  ObjectIndex target() const { return static_cast<ObjectIndex>(payload_); }

  bool operator==(const Value&) const = default;

 private:
  Value(Kind kind, PrimitiveType type, std::uint64_t payload) : kind_(kind), primitiveType_(type), payload_(payload) {}

  Kind kind_ = Kind::Null;
  PrimitiveType primitiveType_ = PrimitiveType::None;
  std::uint64_t payload_ = 0;
};

}  // namespace engine::nrbf
