#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips the interface graphics on its object and below it to its object's
// layout rectangle: what lies outside is not drawn. Masks nest (the areas
// intersect). The backend applies it while drawing.
class RectMask2D : public Component {
  ENGINE_COMPONENT(RectMask2D)
};

}  // namespace engine
