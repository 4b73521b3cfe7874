#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Component;
class Transform;
class Scene;

// Layers with a fixed meaning.
inline constexpr int kLayerDefault = 0;
inline constexpr int kLayerIgnoreRaycast = 2;
inline constexpr int kLayerUI = 5;
// The number of a layer by its name ("Default", "Ignore Raycast", "UI"), or -1.
int LayerNameToNumber(std::string_view name);

// An object of a scene: a name, a tag, a layer, its own active flag, one
// transform, components in order and children in order. It owns its
// components and its children.
class GameObject final : public Object {
 public:
  // Creates an object under `parent`, or as a root of the scene being built
  // (the active scene outside a build). CreateWith<RectTransform> makes an
  // interface object.
  static GameObject& Create(std::string name, GameObject* parent = nullptr);
  template <class TransformType>
  static GameObject& CreateWith(std::string name, GameObject* parent = nullptr);

  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = kLayerDefault;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& transform() const { return *transform_; }
  Scene* scene() const { return scene_; }

  GameObject* parent() const { return parent_; }
  std::size_t childCount() const { return children_.size(); }
  GameObject& GetChild(std::size_t index) const { return *children_.at(index); }
  std::size_t siblingIndex() const;
  // Moves this object under `parent` (nullptr: a root of its scene) as the last child.
  // With worldPositionStays the world position and scale are kept; otherwise the local ones.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  // A descendant by a path of child names ("Avatar BG/Mask/Avatar"), inactive ones included.
  GameObject* FindChild(std::string_view path) const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // This object or a descendant, in depth-first order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Lookups over the loaded scenes; they see active objects only.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  template <class T>
  static T* FindObjectOfType();

  // Clones `original` with its components, their settings and bindings, and its
  // children, under `parent` (nullptr: a root of the active scene).
  static GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr,
                                 bool worldPositionStays = false);
  // Removes the object at the end of the frame.
  static void Destroy(GameObject& object);
  static void Destroy(Component& component);
  // Keeps a root object (or the root above it) across scene loads.
  static void DontDestroyOnLoad(GameObject& object);

  bool destroyPending() const { return destroyPending_; }

 private:
  friend class Runtime;
  friend class Scene;
  friend class SceneManager;

  GameObject(std::string name, std::unique_ptr<Transform> transform);
  struct CloneTag {};
  // The copy made by a clone: same settings, the id the clone reserved, no components yet.
  GameObject(const GameObject& original, CloneTag);
  static void SetSceneRecursive(GameObject& object, Scene* scene);
  std::vector<std::unique_ptr<GameObject>>& Container();
  static GameObject& Adopt(std::unique_ptr<GameObject> object, GameObject* parent);
  Component& AttachComponent(std::unique_ptr<Component> component);
  void UpdateActiveInHierarchy(bool parentActive);
  static std::unique_ptr<GameObject> CloneTree(const GameObject& original);
  static void ReserveCloneIds(const GameObject& original, detail::CloneIdScope& scope);
  static Component* FindComponentOfType(bool (*matches)(Component&));

  Transform* transform_ = nullptr;  // owned in components_, always its first entry
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
  GameObject* parent_ = nullptr;  // the parent owns this object
  Scene* scene_ = nullptr;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
};

template <class TransformType>
GameObject& GameObject::CreateWith(std::string name, GameObject* parent) {
  static_assert(std::is_base_of_v<Transform, TransformType>);
  auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), std::make_unique<TransformType>()));
  return Adopt(std::move(object), parent);
}

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  return static_cast<T&>(AttachComponent(std::move(component)));
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& component : components_) {
    if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& component : components_) {
    if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
  }
  return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (const auto& child : children_) {
    if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
T* GameObject::FindObjectOfType() {
  Component* found = FindComponentOfType([](Component& c) { return dynamic_cast<T*>(&c) != nullptr; });
  return dynamic_cast<T*>(found);
}

}  // namespace engine

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
