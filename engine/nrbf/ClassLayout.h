#pragma once

#include "engine/nrbf/TypeInfo.h"

#include <string>
#include <vector>

namespace engine::nrbf {

struct MemberInfo {
  std::string name;
  TypeInfo type;

  bool operator==(const MemberInfo&) const = default;
};

// The metadata of a class as a stream describes it: its name, the library it
// lives in (empty for a system class) and its members in order. A class is
// identified by its name and library name.
struct ClassLayout {
  std::string name;
  std::string libraryName;
  std::vector<MemberInfo> members;
  // Values of this class are written inline where they are used, with a
  // negative object id, instead of being referred to (enumerations and other
  // value types).
  bool valueType = false;

  bool isSystemClass() const { return libraryName.empty(); }
};

}  // namespace engine::nrbf
