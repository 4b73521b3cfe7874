#pragma once

#include <cstdint>

namespace engine {

using ObjectId = std::uint64_t;

// Base of every engine object that handles can refer to (game objects and
// components). Each object has a unique id, registered while it lives, so a
// Ref<T> can tell when its target is gone.
//
// Copying an object (only Instantiate does it) gives the copy the id that the
// clone in progress reserved for it, so references inside a cloned hierarchy
// are remapped to the clone's own objects.
class Object {
 public:
  Object();
  Object(const Object& other);
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  ObjectId GetInstanceID() const { return id_; }

 private:
  ObjectId id_;
};

namespace detail {

// The live object with this id, or nullptr once it is destroyed.
Object* FindObject(ObjectId id);

// While a clone is in progress: the id of the copy of `id`, or `id` itself when
// the object lies outside the cloned hierarchy.
ObjectId RemapForClone(ObjectId id);

// Reserves fresh ids for the objects of a hierarchy being cloned; while it
// lives, copying an object or a handle maps ids through it. Clones do not nest.
class CloneIdScope {
 public:
  CloneIdScope();
  ~CloneIdScope();
  CloneIdScope(const CloneIdScope&) = delete;
  CloneIdScope& operator=(const CloneIdScope&) = delete;

  void Reserve(ObjectId original);
};

}  // namespace detail
}  // namespace engine
