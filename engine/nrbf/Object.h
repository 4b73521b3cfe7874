#pragma once

#include "engine/nrbf/ArrayObject.h"
#include "engine/nrbf/Value.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine::nrbf {

// An instance of a class: its layout (an index into the graph's classes) and
// one value per member, in member order.
struct ClassObject {
  std::uint32_t classIndex = 0;
  std::vector<Value> values;
};

struct StringObject {
  std::string value;  // UTF-8, as stored
};

// One object of a graph: a class instance, an array or a string.
using Object = std::variant<ClassObject, ArrayObject, StringObject>;

}  // namespace engine::nrbf
