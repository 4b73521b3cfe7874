/*
 * Turns a type into message text: the name of its binary type, then just the details that kind
 * uses, so a class Player from Game ends as "Player" in "Game".
 */
#include "engine/nrbf/TypeInfo.h"

namespace engine::nrbf {

std::string Describe(const TypeInfo& type) {
  std::string text = BinaryTypeName(type.binaryType);
  switch (type.binaryType) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray:
      text += ' ';
      text += PrimitiveTypeName(type.primitiveType);
      break;
    case BinaryType::SystemClass:
      text += " \"" + type.className + '"';
      break;
    case BinaryType::Class:
      text += " \"" + type.className + "\" in \"" + type.libraryName + '"';
      break;
    default:
      break;
  }
  return text;
}

}  // namespace engine::nrbf
