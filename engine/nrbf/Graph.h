#pragma once

#include "engine/nrbf/ClassLayout.h"
#include "engine/nrbf/Object.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::nrbf {

// An object graph: the classes it uses, its objects and its root. A graph read
// from a stream has every reference resolved, holds no reference cycle, and
// every member value fits its member's type. A graph being built for writing
// refers to objects by the indices that the Add operations return, in any
// order; the writer numbers them itself.
class Graph {
 public:
  std::uint32_t AddClass(ClassLayout layout);
  ObjectIndex AddString(std::string value);
  // `values` holds one value per member of the class.
  ObjectIndex AddObject(std::uint32_t classIndex, std::vector<Value> values);
  ObjectIndex AddArray(ArrayObject array);
  void SetRoot(ObjectIndex root);

  std::optional<ObjectIndex> root() const { return root_; }
  std::size_t objectCount() const { return objects_.size(); }
  std::size_t classCount() const { return classes_.size(); }
  const Object& object(ObjectIndex index) const { return objects_.at(index); }
  Object& object(ObjectIndex index) { return objects_.at(index); }
  const ClassLayout& layout(std::uint32_t classIndex) const { return classes_.at(classIndex); }
  ClassLayout& layout(std::uint32_t classIndex) { return classes_.at(classIndex); }

  // The object as one kind, or nullptr when it is of another kind.
  const ClassObject* ClassAt(ObjectIndex index) const { return std::get_if<ClassObject>(&object(index)); }
  const ArrayObject* ArrayAt(ObjectIndex index) const { return std::get_if<ArrayObject>(&object(index)); }
  const StringObject* StringAt(ObjectIndex index) const { return std::get_if<StringObject>(&object(index)); }
  const ClassLayout& LayoutOf(const ClassObject& instance) const { return layout(instance.classIndex); }

 private:
  std::vector<ClassLayout> classes_;
  std::vector<Object> objects_;
  std::optional<ObjectIndex> root_;
};

}  // namespace engine::nrbf
