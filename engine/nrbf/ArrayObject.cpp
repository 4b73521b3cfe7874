/*
 * Builds one-dimensional arrays from their non-null elements and looks elements up by position in
 * that sparse list.
 */
#include "engine/nrbf/ArrayObject.h"

#include <algorithm>
#include <utility>

namespace engine::nrbf {

Value ArrayObject::At(std::int32_t index) const {
  // The binary search relies on ascending indices. With elements held at 2 and 7, asking for 5
  // lands on 7, whose index differs, so the result is null.
  auto found = std::lower_bound(elements.begin(), elements.end(), index,
                                [](const ArrayElement& element, std::int32_t wanted) { return element.index < wanted; });
  if (found == elements.end() || found->index != index) return Value::Null();
  return found->value;
}

ArrayObject ArrayObject::Single(TypeInfo elementType, std::int32_t length, std::vector<ArrayElement> elements) {
  ArrayObject array;
  array.shape = ArrayShape::Single;
  array.lengths = {length};
  array.elementType = std::move(elementType);
  array.count = length;
  array.elements = std::move(elements);
  return array;
}

}  // namespace engine::nrbf
