/*
 * Answers questions about an object with one shared walk up its parents over the enabled groups.
 * The alpha query visits each group and multiplies, while the two permission queries stop at the
 * first group that refuses.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Calls `visit` with every enabled group on `object` and above it, nearest first;
// stops when `visit` answers false.
template <class Visit>
void ForEachGroup(const GameObject& object, Visit visit) {
  // An inactive object sees no groups, so callers get their starting values: alpha 1, or
  // permission granted. An active object has active parents, so the walk need not test them.
  if (!object.activeInHierarchy()) return;
  for (const GameObject* current = &object; current != nullptr; current = current->parent()) {
    for (const auto& component : current->components()) {
      const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
      if (group != nullptr && group->enabled() && !visit(*group)) return;
    }
  }
}

}  // namespace

float CanvasGroup::InheritedAlpha(const GameObject& object) {
  float alpha = 1.0f;
  ForEachGroup(object, [&alpha](const CanvasGroup& group) {
    alpha *= group.alpha;
    return true;
  });
  return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  bool allowed = true;
  ForEachGroup(object, [&allowed](const CanvasGroup& group) {
    allowed = group.interactable;
    return allowed;
  });
  return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
  bool allowed = true;
  ForEachGroup(object, [&allowed](const CanvasGroup& group) {
    allowed = group.blocksRaycasts;
    return allowed;
  });
  return allowed;
}

}  // namespace engine
