#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {

// Delivers event-system notices to the components that take them. Handler is
// one of the handler interfaces of EventHandlers.h; a component takes the
// notice when it derives from Handler, is enabled and its object is active.
class ExecuteEvents {
 public:
  template <class Handler>
  static bool HasHandler(const GameObject& object) {
    for (const auto& component : object.components()) {
      if (Accepts<Handler>(*component)) return true;
    }
    return false;
  }

  // The first object from `object` upwards that takes the notice; nullptr when none.
  template <class Handler>
  static GameObject* GetEventHandler(GameObject* object) {
    for (GameObject* at = object; at != nullptr; at = at->parent()) {
      if (HasHandler<Handler>(*at)) return at;
    }
    return nullptr;
  }

  // Calls `call(handler)` on every component of `target` that takes the
  // notice, in component order; true when there was one. A handler may
  // change the object (add components, switch it off) while this runs.
  template <class Handler, class Call>
  static bool Execute(GameObject* target, Call&& call) {
    if (target == nullptr) return false;
    std::vector<Ref<Component>> receivers;
    for (const auto& component : target->components()) {
      if (Accepts<Handler>(*component)) receivers.emplace_back(component.get());
    }
    for (const Ref<Component>& receiver : receivers) {
      Component* component = receiver.Get();
      if (component != nullptr && Accepts<Handler>(*component)) call(dynamic_cast<Handler&>(*component));
    }
    return !receivers.empty();
  }

  // Execute on the first object from `root` upwards that takes the notice; that object, or nullptr.
  template <class Handler, class Call>
  static GameObject* ExecuteHierarchy(GameObject* root, Call&& call) {
    GameObject* handler = GetEventHandler<Handler>(root);
    Execute<Handler>(handler, call);
    return handler;
  }

 private:
  template <class Handler>
  static bool Accepts(Component& component) {
    return dynamic_cast<Handler*>(&component) != nullptr && component.isActiveAndEnabled();
  }
};

}  // namespace engine
