#include "engine/ui/InterfaceRaycast.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawOrder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

struct Walk {
  const Canvas& canvas;
  Vector2 screenPoint;
  Vector3 worldPoint;  // the screen point on the canvas's plane
  std::vector<RaycastResult>& results;
  int depth = 0;
};

// A component's first entry is always its transform, which is neither a graphic nor a group.
constexpr std::size_t kFirstNonTransform = 1;

void CastOver(GameObject& object, bool raycastsAllowed, Walk& walk) {
  const auto& components = object.components();
  // One pass finds the graphics and the groups that let raycasts through;
  // casts that fail cost the most, so a graphic is never tested for a group.
  std::size_t firstGraphic = components.size();
  for (std::size_t i = kFirstNonTransform; i < components.size(); ++i) {
    if (dynamic_cast<const Graphic*>(components[i].get()) != nullptr) {
      firstGraphic = std::min(firstGraphic, i);
    } else if (const auto* group = dynamic_cast<const CanvasGroup*>(components[i].get());
               group != nullptr && group->enabled() && !group->blocksRaycasts) {
      raycastsAllowed = false;
    }
  }
  const auto* rect = dynamic_cast<const RectTransform*>(&object.transform());
  if (rect != nullptr) {
    std::optional<bool> inside;  // worked out for the first graphic that needs it
    for (std::size_t i = firstGraphic; i < components.size(); ++i) {
      auto* graphic = dynamic_cast<Graphic*>(components[i].get());
      if (graphic == nullptr || !graphic->enabled()) continue;
      const int depth = walk.depth++;
      if (!raycastsAllowed || !graphic->raycastTarget) continue;
      // A rectangle scaled to nothing maps the point to infinity or NaN, which no rectangle holds.
      if (!inside) inside = rect->rect().Contains(rect->InverseTransformPoint(walk.worldPoint).XY());
      if (*inside) {
        walk.results.push_back({Ref<GameObject>(object), Ref<Graphic>(graphic), object.layer, walk.canvas.sortingOrder,
                                depth, walk.screenPoint});
      }
    }
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    GameObject& child = object.GetChild(i);
    if (child.activeSelf()) CastOver(child, raycastsAllowed, walk);
  }
}

}  // namespace

void InterfaceRaycast::CastAll(Vector2 screenPoint, std::vector<RaycastResult>& bottomFirst) {
  for (Canvas* canvas : CanvasDrawOrder::RootCanvasesInDrawOrder()) {
    // Empty for a world-space canvas without a main camera, which is not drawn either.
    const std::optional<Vector3> worldPoint =
        RectTransformUtility::ScreenPointToWorldPointInRectangle(canvas->rectTransform(), screenPoint);
    if (!worldPoint) continue;
    Walk walk{*canvas, screenPoint, *worldPoint, bottomFirst};
    CastOver(canvas->gameObject(), CanvasGroup::AllowsRaycasts(canvas->gameObject()), walk);
  }
}

}  // namespace engine
