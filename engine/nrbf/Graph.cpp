/*
 * Fills the class and object tables of a graph. New entries go at the end and their position is
 * returned as their index, so indices handed out earlier stay valid as the graph grows.
 */
#include "engine/nrbf/Graph.h"

#include <limits>
#include <stdexcept>
#include <utility>

namespace engine::nrbf {

namespace {

ObjectIndex Append(std::vector<Object>& objects, Object object) {
  // Checked before the push, so the narrowing cast below cannot wrap an index.
  if (objects.size() >= std::numeric_limits<ObjectIndex>::max()) throw std::length_error("object graph is full");
  objects.push_back(std::move(object));
  return static_cast<ObjectIndex>(objects.size() - 1);
}

}  // namespace

std::uint32_t Graph::AddClass(ClassLayout layout) {
  classes_.push_back(std::move(layout));
  return static_cast<std::uint32_t>(classes_.size() - 1);
}

ObjectIndex Graph::AddString(std::string value) { return Append(objects_, StringObject{std::move(value)}); }

ObjectIndex Graph::AddObject(std::uint32_t classIndex, std::vector<Value> values) {
  // layout() throws std::out_of_range for an unknown class index, so neither a bad class nor a
  // wrong value count adds an object.
  if (values.size() != layout(classIndex).members.size()) {
    throw std::invalid_argument("class " + layout(classIndex).name + " takes one value per member");
  }
  return Append(objects_, ClassObject{classIndex, std::move(values)});
}

ObjectIndex Graph::AddArray(ArrayObject array) { return Append(objects_, std::move(array)); }

void Graph::SetRoot(ObjectIndex root) {
  // The root object must be added before it is named here.
  if (root >= objects_.size()) throw std::out_of_range("root is no object of the graph");
  root_ = root;
}

}  // namespace engine::nrbf
