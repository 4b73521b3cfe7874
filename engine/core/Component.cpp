/*
 * Ties a component to its owning object and forwards its routines and timed calls to the current
 * runtime. Enabling goes through the runtime's activation; disabling calls OnDisable here. Neither
 * happens while the component has no owner or the owner is inactive: then only the flag changes.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

#include <cassert>

namespace engine {

Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() {
  // TryCurrent, because a component may be destroyed when no runtime exists; there is then nothing
  // to unregister from.
  if (Runtime* runtime = Runtime::TryCurrent()) runtime->UnregisterComponent(*this);
}

GameObject& Component::gameObject() const {
  assert(owner_ != nullptr && "component is not attached to an object");
  return *owner_;
}

Transform& Component::transform() const { return gameObject().transform(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (owner_ == nullptr || !owner_->activeInHierarchy()) return;
  Runtime& runtime = Runtime::Current();
  if (enabled) {
    runtime.ActivateComponent(*this);
  } else if (enabledCalled_) {
    // Cleared before the call, so code run from OnDisable already sees this enable period as
    // closed.
    enabledCalled_ = false;
    runtime.SafeCall(*this, "OnDisable", [this] { OnDisable(); });
  }
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ != nullptr && owner_->activeInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) { return Runtime::Current().StartRoutine(*this, std::move(routine)); }
void Component::StopRoutine(RoutineHandle handle) { Runtime::Current().StopRoutine(*this, handle); }
void Component::StopAllRoutines() { Runtime::Current().StopAllRoutines(*this); }
void Component::Invoke(float seconds, std::function<void()> fn) { Runtime::Current().Invoke(*this, seconds, std::move(fn)); }
void Component::CancelInvokes() { Runtime::Current().CancelInvokes(*this); }

}  // namespace engine
