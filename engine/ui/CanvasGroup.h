#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Settings shared by every interface element on its object and below it.
// Groups nest: alphas multiply, and any group that is not interactable or
// does not block raycasts switches that off for everything below it. Only
// enabled groups on active objects count.
class CanvasGroup : public Component {
  ENGINE_COMPONENT(CanvasGroup)

 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;

  // The product of the alphas of the groups on `object` and above it.
  static float InheritedAlpha(const GameObject& object);
  static bool AllowsInteraction(const GameObject& object);
  static bool AllowsRaycasts(const GameObject& object);
};

}  // namespace engine
