#pragma once

#include <algorithm>
#include <vector>

namespace engine {

// The live instances of one kind of component, in the order they were made.
// An instance adds itself when it is constructed (copies included) and
// removes itself in its destructor, so the list never holds a dangling
// pointer. Lookups that must not allocate (the main camera, ray casts) walk it
// instead of the scene hierarchy. Main thread only, like every scene object.
template <class T>
class LiveInstances {
 public:
  void Add(T* instance) { items_.push_back(instance); }
  void Remove(T* instance) { std::erase(items_, instance); }
  const std::vector<T*>& items() const { return items_; }

 private:
  std::vector<T*> items_;
};

}  // namespace engine
