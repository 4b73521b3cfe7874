#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

class Graphic;

// One interface element under a screen point.
struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<Graphic> graphic;
  // The layer of the element's object when it was hit.
  int layer = kLayerDefault;
  // The sorting order of the element's root canvas.
  int sortingOrder = 0;
  // The element's place in the draw order of its canvas (higher: drawn later, on top).
  int depth = 0;
  Vector2 screenPosition;

  bool isValid() const { return gameObject.Get() != nullptr; }
};

}  // namespace engine
