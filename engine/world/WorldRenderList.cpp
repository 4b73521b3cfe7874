/*
 * Rebuilds the frame's draw list in one walk over the active objects, then sorts it. Components
 * that would draw nothing are dropped during the walk; the others are stored as raw pointers
 * beside copies of their sort keys, so sorting does not go back to the objects. Masks go to a list
 * of their own, which stays in walk order.
 */
#include "engine/world/WorldRenderList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteMask.h"
#include "engine/world/SpriteRenderer.h"

#include <algorithm>

namespace engine {
namespace {

bool DrawsSomething(const SpriteRenderer& renderer) {
  // The sprite is tested for null before its texture is asked for; a sprite without a texture has
  // a size but no picture.
  return renderer.enabled() && renderer.sprite != nullptr && renderer.sprite->texture() != nullptr;
}

bool DrawsSomething(const ParticleSystem& particles) { return particles.enabled() && !particles.particles().empty(); }

}  // namespace

void WorldRenderList::Collect() {
  camera_ = Camera::main();
  // The walk appends, so without clearing, pointers from the previous frame would stay in the
  // lists.
  items_.clear();
  masks_.clear();
  Runtime::Current().ForEachObject(
      [this](GameObject& object) {
        for (const auto& component : object.components()) {
          if (auto* renderer = dynamic_cast<SpriteRenderer*>(component.get())) {
            if (DrawsSomething(*renderer))
              items_.push_back({renderer, nullptr, renderer->sortingOrder, object.transform().position().z});
          } else if (auto* particles = dynamic_cast<ParticleSystem*>(component.get())) {
            if (DrawsSomething(*particles))
              items_.push_back({nullptr, particles, particles->sortingOrder, object.transform().position().z});
          } else if (auto* mask = dynamic_cast<SpriteMask*>(component.get())) {
            if (mask->enabled()) masks_.push_back(mask);
          }
        }
      },
      /*activeOnly=*/true);
  // Stable, so equal keys keep the hierarchy order of the walk above.
  std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    // Of two items with order 0, the one at z 5 comes before the one at z 1, and both come before
    // an item with order 1 at any depth.
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.z > b.z;
  });
}

}  // namespace engine
