/*
 * Keeps the tree of game objects: creation, cloning, reparenting, activation and lookup. Each
 * object is owned by one list, either its parent's children or its scene's roots, and moving it
 * means taking it out of one list and putting it into another. The scene pointer and the
 * active-in-hierarchy flag are stored in each object, so changes to the tree must push them down
 * the subtree. New and cloned objects enter the tree through Adopt, which sets both; component
 * activation is left to the runtime.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Runtime.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

namespace engine {
namespace {

// Depth first, an object before its children. An inactive object ends the search of its whole
// subtree, since nothing below it can be active in the hierarchy.
template <class Predicate>
GameObject* FindFirstActive(GameObject& object, const Predicate& matches) {
  if (!object.activeInHierarchy()) return nullptr;
  if (matches(object)) return &object;
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    if (GameObject* found = FindFirstActive(object.GetChild(i), matches)) return found;
  }
  return nullptr;
}

template <class Predicate>
GameObject* FindInLoadedScenes(const Predicate& matches) {
  Runtime* runtime = Runtime::TryCurrent();
  if (runtime == nullptr) return nullptr;
  for (Scene* scene : runtime->scenes().loadedScenes()) {
    for (std::size_t i = 0; i < scene->rootCount(); ++i) {
      if (GameObject* found = FindFirstActive(scene->GetRoot(i), matches)) return found;
    }
  }
  return nullptr;
}

}  // namespace

// The match is exact and case-sensitive; an unknown name gives -1.
int LayerNameToNumber(std::string_view name) {
  if (name == "Default") return kLayerDefault;
  if (name == "Ignore Raycast") return kLayerIgnoreRaycast;
  if (name == "UI") return kLayerUI;
  return -1;
}

// The transform must not be null. It becomes component 0, a position that activation, cloning and
// destruction rely on.
GameObject::GameObject(std::string objectName, std::unique_ptr<Transform> transform) : name(std::move(objectName)) {
  transform_ = transform.get();
  transform_->owner_ = this;
  components_.push_back(std::move(transform));
}

// Copies only the object's own settings; CloneTree adds components and children, and Adopt sets
// the scene.
GameObject::GameObject(const GameObject& original, CloneTag)
    : Object(original), name(original.name), tag(original.tag), layer(original.layer), activeSelf_(original.activeSelf_) {}

GameObject::~GameObject() {
  // Children go first, then components in reverse order, the transform last.
  children_.clear();
  while (components_.size() > 1) components_.pop_back();
  // Only the transform is left here, so transform_ stayed valid while the other components were
  // destroyed.
  components_.clear();
}

GameObject& GameObject::Create(std::string name, GameObject* parent) { return CreateWith<Transform>(std::move(name), parent); }

// The list that owns this object. It depends on parent_, so call it before changing the parent.
std::vector<std::unique_ptr<GameObject>>& GameObject::Container() {
  if (parent_ != nullptr) return parent_->children_;
  assert(scene_ != nullptr);
  return scene_->roots_;
}

void GameObject::SetSceneRecursive(GameObject& object, Scene* scene) {
  object.scene_ = scene;
  for (auto& child : object.children_) SetSceneRecursive(*child, scene);
}

GameObject& GameObject::Adopt(std::unique_ptr<GameObject> object, GameObject* parent) {
  GameObject& adopted = *object;
  if (parent != nullptr) {
    adopted.parent_ = parent;
    SetSceneRecursive(adopted, parent->scene_);
    parent->children_.push_back(std::move(object));
  } else {
    Scene& scene = Runtime::Current().scenes().targetScene();
    SetSceneRecursive(adopted, &scene);
    scene.roots_.push_back(std::move(object));
  }
  // Start from "inactive" so that the update below activates what is active.
  adopted.activeInHierarchy_ = false;
  // A root counts as having an active parent, so its own flag alone decides.
  adopted.UpdateActiveInHierarchy(parent == nullptr || parent->activeInHierarchy_);
  return adopted;
}

Component& GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component& attached = *component;
  // The owner is set and the component stored before activation, because lifecycle code may ask
  // for its object or its sibling components.
  attached.owner_ = this;
  components_.push_back(std::move(component));
  Runtime& runtime = Runtime::Current();
  runtime.RegisterComponent(attached);
  if (activeInHierarchy_) runtime.ActivateComponent(attached);
  return attached;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // Under an inactive parent only the flag changes: with parent false and self true the result is
  // still false, and the update stops at once.
  UpdateActiveInHierarchy(parent_ == nullptr || parent_->activeInHierarchy_);
}

// Recomputes the active state and passes a change on to components, then children. If the result
// is unchanged, the subtree already agrees with it and is skipped. The component loop starts at 1
// to leave out the transform.
void GameObject::UpdateActiveInHierarchy(bool parentActive) {
  const bool nowActive = parentActive && activeSelf_;
  if (nowActive == activeInHierarchy_) return;
  activeInHierarchy_ = nowActive;
  Runtime& runtime = Runtime::Current();
  // By index: a lifecycle call may add components or children.
  for (std::size_t i = 1; i < components_.size(); ++i) {
    if (nowActive) {
      runtime.ActivateComponent(*components_[i]);
    } else {
      runtime.DeactivateComponent(*components_[i]);
    }
  }
  // Reads the member again instead of nowActive, since a lifecycle call above may have switched
  // this object meanwhile.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateActiveInHierarchy(activeInHierarchy_);
}

std::size_t GameObject::siblingIndex() const {
  const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return i;
  }
  return 0;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  // Walks up from the new parent; meeting this object means a cycle. The check comes first, so a
  // throw leaves the tree unchanged.
  for (GameObject* p = newParent; p != nullptr; p = p->parent_) {
    if (p == this) throw std::invalid_argument("An object cannot become a child of itself or of its descendants");
  }
  // Both are read before the links change, because they depend on the old parent.
  const Vector3 worldPosition = transform_->position();
  const Vector3 worldScale = transform_->lossyScale();

  auto& from = Container();
  auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
  assert(it != from.end());
  std::unique_ptr<GameObject> self = std::move(*it);
  from.erase(it);

  parent_ = newParent;
  if (newParent != nullptr) {
    SetSceneRecursive(*this, newParent->scene_);
    newParent->children_.push_back(std::move(self));
  } else {
    // scene_ is kept, so a detached object becomes the last root of the scene it was already in.
    scene_->roots_.push_back(std::move(self));
  }

  if (worldPositionStays) {
    transform_->SetPosition(worldPosition);
    const Vector3 parentScale = newParent ? newParent->transform().lossyScale() : Vector3::One();
    // Divides the parent's scale out: world scale 6 under a parent of scale 2 gives local scale 3.
    transform_->SetLocalScale({worldScale.x / parentScale.x, worldScale.y / parentScale.y, worldScale.z / parentScale.z});
  }
  UpdateActiveInHierarchy(newParent == nullptr || newParent->activeInHierarchy_);
}

// Follows a path such as "Panel/Title" one name at a time, inactive children included. The first
// child with a matching name is taken, with no return to a later namesake if the rest of the path
// fails. An empty path gives this object.
GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const auto& child : current->children_) {
      if (child->name == part) {
        next = child.get();
        break;
      }
    }
    if (next == nullptr) return nullptr;
    current = next;
    // Must stop here: npos + 1 wraps to 0, so the path would never get shorter.
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<GameObject*>(current);
}

GameObject* GameObject::Find(std::string_view name) {
  return FindInLoadedScenes([name](const GameObject& o) { return o.name == name; });
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  return FindInLoadedScenes([tag](const GameObject& o) { return o.tag == tag; });
}

// The search yields objects, so the predicate stores the matching component on the side. Inactive
// objects are skipped, but a disabled component on an active object is still found.
Component* GameObject::FindComponentOfType(bool (*matches)(Component&)) {
  Component* result = nullptr;
  FindInLoadedScenes([&](const GameObject& o) {
    for (const auto& component : o.components_) {
      if (matches(*component)) {
        result = component.get();
        return true;
      }
    }
    return false;
  });
  return result;
}

// Visits object, components, then children, the same order in which CloneTree copies them.
void GameObject::ReserveCloneIds(const GameObject& original, detail::CloneIdScope& scope) {
  scope.Reserve(original.GetInstanceID());
  for (const auto& component : original.components_) scope.Reserve(component->GetInstanceID());
  for (const auto& child : original.children_) ReserveCloneIds(*child, scope);
}

std::unique_ptr<GameObject> GameObject::CloneTree(const GameObject& original) {
  auto copy = std::unique_ptr<GameObject>(new GameObject(original, CloneTag{}));
  // The copy stays inactive whatever its own flag says, until Adopt works out its real state.
  copy->activeInHierarchy_ = false;
  Runtime& runtime = Runtime::Current();
  for (const auto& component : original.components_) {
    std::unique_ptr<Component> cloned = component->Clone();
    cloned->owner_ = copy.get();
    // The first component is the transform, which makes the cast valid.
    if (copy->components_.empty()) copy->transform_ = static_cast<Transform*>(cloned.get());
    Component& attached = *cloned;
    copy->components_.push_back(std::move(cloned));
    runtime.RegisterComponent(attached);
  }
  for (const auto& child : original.children_) {
    std::unique_ptr<GameObject> childCopy = CloneTree(*child);
    childCopy->parent_ = copy.get();
    copy->children_.push_back(std::move(childCopy));
  }
  return copy;
}

GameObject& GameObject::Instantiate(const GameObject& original, GameObject* parent, bool worldPositionStays) {
  Runtime& runtime = Runtime::Current();
  runtime.DeferActivation();
  try {
    std::unique_ptr<GameObject> copy;
    {
      // The scope spans the copying of the whole tree and ends before the copy is adopted.
      detail::CloneIdScope scope;
      ReserveCloneIds(original, scope);
      copy = CloneTree(original);
    }
    const Vector3 worldPosition = original.transform().position();
    GameObject& adopted = Adopt(std::move(copy), parent);
    if (worldPositionStays) adopted.transform().SetPosition(worldPosition);
    // Activation is released only now, so lifecycle code finds the whole clone in place and at its
    // final position.
    runtime.FlushDeferredActivation();
    return adopted;
  } catch (...) {
    // A component copy that throws leaves no half-made clone and no activation held back.
    runtime.FlushDeferredActivation();
    throw;
  }
}

void GameObject::Destroy(GameObject& object) { Runtime::Current().ScheduleDestroy(object); }
void GameObject::Destroy(Component& component) { Runtime::Current().ScheduleDestroy(component); }

// Moves the entire tree containing the object, not just the object. Active states need no update,
// because the root stays a root.
void GameObject::DontDestroyOnLoad(GameObject& object) {
  GameObject* root = &object;
  while (root->parent_ != nullptr) root = root->parent_;
  Scene& persistent = Runtime::Current().scenes().persistentScene();
  if (root->scene_ == &persistent) return;
  auto& from = root->scene_->roots_;
  auto it = std::find_if(from.begin(), from.end(), [root](const auto& p) { return p.get() == root; });
  assert(it != from.end());
  std::unique_ptr<GameObject> moved = std::move(*it);
  from.erase(it);
  SetSceneRecursive(*moved, &persistent);
  persistent.roots_.push_back(std::move(moved));
}

}  // namespace engine
