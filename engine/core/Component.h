#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>

namespace engine {

class GameObject;
class Transform;

// Declares the clone operation of a concrete component: Instantiate copies a
// component with its copy constructor, so settings and bindings come along.
#define ENGINE_COMPONENT(Type)                                                                 \
 public:                                                                                       \
  std::unique_ptr<::engine::Component> Clone() const override { return std::make_unique<Type>(*this); } \
                                                                                               \
 private:

// A behaviour attached to a game object. The runtime calls the lifecycle
// operations below; a component is owned by its object and dies with it.
class Component : public Object {
 public:
  Component() = default;
  // A copy belongs to no object yet and has run no lifecycle step.
  Component(const Component& other);
  ~Component() override;

  GameObject& gameObject() const;
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  virtual std::unique_ptr<Component> Clone() const = 0;

  // Components of a lower order run each lifecycle step before those of a
  // higher order (managers that others read at their start use a negative one).
  virtual int ExecutionOrder() const { return 0; }

  // Lifecycle, called by the runtime.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationQuit() {}
  // The layout rectangle of this object changed size.
  virtual void OnRectTransformDimensionsChange() {}

  // Routines run on this component: the first step runs at once; they stop
  // when the component is destroyed or its object is deactivated.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // Calls `fn` after `seconds` of game time; cancelled when the component is destroyed.
  void Invoke(float seconds, std::function<void()> fn);
  void CancelInvokes();

 private:
  friend class GameObject;
  friend class Runtime;

  GameObject* owner_ = nullptr;  // the owner holds this component, so it outlives the pointer
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
  bool destroying_ = false;
  std::size_t behaviourSlot_ = static_cast<std::size_t>(-1);
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
  return gameObject().GetComponent<T>();
}
}  // namespace engine
