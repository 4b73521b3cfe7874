/*
 * Gives each object an id and maps ids to live objects, so a handle to a destroyed object resolves
 * to null. During a clone, a second map leads from original ids to reserved ones. Ids must be
 * reserved before anything is copied, or references would keep naming the originals.
 */
#include "engine/core/Object.h"

#include <atomic>
#include <cassert>
#include <unordered_map>

namespace engine {
namespace {

// Starts at 1 because id 0 stands for no object.
std::atomic<ObjectId> nextId{1};

// Objects are created and destroyed on the main thread only.
std::unordered_map<ObjectId, Object*>& Registry() {
  static std::unordered_map<ObjectId, Object*> registry;
  return registry;
}

struct CloneMap {
  bool active = false;
  std::unordered_map<ObjectId, ObjectId> ids;
};

CloneMap& ActiveClone() {
  static CloneMap map;
  return map;
}

}  // namespace

Object::Object() : id_(nextId++) { Registry()[id_] = this; }

Object::Object(const Object& other) {
  const ObjectId mapped = detail::RemapForClone(other.id_);
  // An unchanged id means nothing was reserved for this object, so the copy takes a fresh one and
  // ids stay unique.
  id_ = (mapped != other.id_) ? mapped : nextId++;
  Registry()[id_] = this;
}

Object::~Object() { Registry().erase(id_); }

namespace detail {

Object* FindObject(ObjectId id) {
  auto& registry = Registry();
  const auto it = registry.find(id);
  return it == registry.end() ? nullptr : it->second;
}

ObjectId RemapForClone(ObjectId id) {
  const CloneMap& map = ActiveClone();
  if (!map.active || id == 0) return id;
  const auto it = map.ids.find(id);
  return it == map.ids.end() ? id : it->second;
}

CloneIdScope::CloneIdScope() {
  assert(!ActiveClone().active && "clones do not nest");
  ActiveClone().active = true;
  ActiveClone().ids.clear();
}

CloneIdScope::~CloneIdScope() {
  ActiveClone().active = false;
  ActiveClone().ids.clear();
}

void CloneIdScope::Reserve(ObjectId original) { ActiveClone().ids[original] = nextId++; }

}  // namespace detail
}  // namespace engine
