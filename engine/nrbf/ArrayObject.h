#pragma once

#include "engine/nrbf/TypeInfo.h"
#include "engine/nrbf/Value.h"

#include <cstdint>
#include <vector>

namespace engine::nrbf {

struct ArrayElement {
  std::int32_t index;  // position in the flattened array, row-major
  Value value;
};

// An array object. Only its non-null elements are held, in ascending order of
// position, so an array of a billion nulls costs nothing.
struct ArrayObject {
  ArrayShape shape = ArrayShape::Single;
  std::vector<std::int32_t> lengths;      // one per dimension
  std::vector<std::int32_t> lowerBounds;  // one per dimension for the offset shapes, else empty
  TypeInfo elementType;
  std::int32_t count = 0;              // number of elements, the product of the lengths
  std::vector<ArrayElement> elements;  // the non-null ones

  // The element at `index` (0 <= index < count); null where none is held.
  Value At(std::int32_t index) const;

  // A one-dimensional array of `length` elements with the given non-null ones.
  static ArrayObject Single(TypeInfo elementType, std::int32_t length, std::vector<ArrayElement> elements);
};

}  // namespace engine::nrbf
