#pragma once

#include "engine/core/Object.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

// Thrown when a handle whose object is gone is dereferenced.
class MissingReferenceError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A non-owning handle to an engine object. It knows when its object is gone
// (Get() answers nullptr), and it is remapped when the hierarchy holding it is
// cloned: a handle to an object inside the clone then names the clone's copy.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : id_(object ? object->GetInstanceID() : 0) {}
  Ref(T& object) : id_(object.GetInstanceID()) {}
  Ref(const Ref& other) : id_(detail::RemapForClone(other.id_)) {}
  template <class U>
    requires std::is_base_of_v<T, U>
  Ref(const Ref<U>& other) : id_(detail::RemapForClone(other.id())) {}
  Ref& operator=(const Ref& other) = default;

  T* Get() const {
    if (id_ == 0) return nullptr;
    return static_cast<T*>(detail::FindObject(id_));
  }
  T& operator*() const { return Checked(); }
  T* operator->() const { return &Checked(); }
  // Whether the object still lives; unlike Get(), this needs no complete T.
  bool IsAlive() const { return id_ != 0 && detail::FindObject(id_) != nullptr; }
  explicit operator bool() const { return IsAlive(); }
  bool operator==(const Ref& other) const { return id_ == other.id_; }
  bool operator==(std::nullptr_t) const { return !IsAlive(); }
  ObjectId id() const { return id_; }

 private:
  T& Checked() const {
    T* object = Get();
    if (object == nullptr) throw MissingReferenceError("The object of this reference has been destroyed or was never set");
    return *object;
  }

  ObjectId id_ = 0;
};

}  // namespace engine
