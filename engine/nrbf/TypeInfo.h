#pragma once

#include "engine/nrbf/Enums.h"

#include <string>
#include <utility>

namespace engine::nrbf {

// The type of a class member or of an array's elements, with the additional
// information its binary type carries.
struct TypeInfo {
  BinaryType binaryType = BinaryType::Object;
  PrimitiveType primitiveType = PrimitiveType::None;  // Primitive and PrimitiveArray
  std::string className;                              // SystemClass and Class
  std::string libraryName;                            // Class

  static TypeInfo Primitive(PrimitiveType type) { return {BinaryType::Primitive, type, {}, {}}; }
  static TypeInfo String() { return {BinaryType::String, PrimitiveType::None, {}, {}}; }
  static TypeInfo SystemClass(std::string name) {
    return {BinaryType::SystemClass, PrimitiveType::None, std::move(name), {}};
  }
  static TypeInfo Class(std::string name, std::string library) {
    return {BinaryType::Class, PrimitiveType::None, std::move(name), std::move(library)};
  }

  bool operator==(const TypeInfo&) const = default;
};

// Text such as "Primitive Int32" or "Class Player (library ...)" for messages.
std::string Describe(const TypeInfo& type);

}  // namespace engine::nrbf
