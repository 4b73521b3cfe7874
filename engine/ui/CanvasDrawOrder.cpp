/*
 * Sorts the enabled root canvases and walks the object tree under each, handing enabled graphics
 * to a visitor between BeginCanvas and EndCanvas. Nested canvases are not listed as roots: the
 * walk from the root above reaches their graphics and maps them to the screen through that root.
 */
#include "engine/ui/CanvasDrawOrder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/world/Camera.h"

#include <algorithm>

namespace engine {
namespace {

// World-space canvases come before overlay canvases.
int ModeRank(RenderMode mode) { return mode == RenderMode::WorldSpace ? 0 : 1; }

// Projects the local origin and the points one unit along each axis; the differences are the axes.
// If the origin lands at (100, 50) and x = 1 at (102, 50), xAxis is (2, 0), and local x = 10 maps
// 20 pixels to the right of the origin.
ScreenMapping MappingOf(const Canvas& canvas, const RectTransform& rect) {
  const Vector2 origin = *RectTransformUtility::WorldToScreenPoint(canvas, rect.TransformPoint({0.0f, 0.0f, 0.0f}));
  const Vector2 xEnd = *RectTransformUtility::WorldToScreenPoint(canvas, rect.TransformPoint({1.0f, 0.0f, 0.0f}));
  const Vector2 yEnd = *RectTransformUtility::WorldToScreenPoint(canvas, rect.TransformPoint({0.0f, 1.0f, 0.0f}));
  return {origin, xEnd - origin, yEnd - origin};
}

// Depth first, so children are drawn over their parent. An object without a RectTransform adds no
// graphics of its own, but its children are still walked.
void VisitGraphics(const Canvas& canvas, const GameObject& object, CanvasDrawVisitor& visitor) {
  if (const auto* rect = dynamic_cast<const RectTransform*>(&object.transform())) {
    for (const auto& component : object.components()) {
      const auto* graphic = dynamic_cast<const Graphic*>(component.get());
      if (graphic == nullptr || !graphic->enabled()) continue;
      const Rect local = rect->rect();
      const ScreenMapping mapping = MappingOf(canvas, *rect);
      const GraphicDrawItem item{canvas,
                                 *graphic,
                                 local,
                                 mapping,
                                 {mapping.Map(local.min()), mapping.Map({local.xMin(), local.yMax()}),
                                  mapping.Map(local.max()), mapping.Map({local.xMax(), local.yMin()})},
                                 graphic->EffectiveColor()};
      visitor.DrawGraphic(item);
    }
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    const GameObject& child = object.GetChild(i);
    // activeSelf is enough: the walk starts at an active object and never enters an inactive one,
    // so the parents are already known to be active.
    if (child.activeSelf()) VisitGraphics(canvas, child, visitor);
  }
}

}  // namespace

std::vector<Canvas*> CanvasDrawOrder::RootCanvasesInDrawOrder() {
  std::vector<Canvas*> canvases;
  Runtime::Current().ForEachObject(
      [&canvases](GameObject& object) {
        for (const auto& component : object.components()) {
          auto* canvas = dynamic_cast<Canvas*>(component.get());
          if (canvas != nullptr && canvas->enabled() && canvas->isRootCanvas()) canvases.push_back(canvas);
        }
      },
      true);
  // Has to be stable: canvases equal in mode and sortingOrder keep the order in which
  // ForEachObject found them.
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    const int rankA = ModeRank(a->renderMode), rankB = ModeRank(b->renderMode);
    if (rankA != rankB) return rankA < rankB;
    return a->sortingOrder < b->sortingOrder;
  });
  return canvases;
}

void CanvasDrawOrder::Visit(CanvasDrawVisitor& visitor) {
  const bool haveCamera = Camera::main() != nullptr;
  for (const Canvas* canvas : RootCanvasesInDrawOrder()) {
    if (canvas->renderMode == RenderMode::WorldSpace && !haveCamera) continue;
    visitor.BeginCanvas(*canvas);
    VisitGraphics(*canvas, canvas->gameObject(), visitor);
    visitor.EndCanvas(*canvas);
  }
}

}  // namespace engine
