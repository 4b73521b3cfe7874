/*
 * Sets an object's height from the rows its grid needs. The component registers for a layout
 * rebuild when enabled and again in each LateUpdate; Rebuild then measures and resizes.
 */
#include "engine/ui/GridContentFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

float GridContentFitter::PreferredHeight() const {
  const auto* grid = GetComponent<GridLayoutGroup>();
  if (grid == nullptr) return 0.0f;
  int children = 0;
  for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
    const GameObject& child = gameObject().GetChild(i);
    // Counts by the same test GridLayoutGroup uses to collect children; if the two differ, the
    // height no longer matches the cells placed.
    if (child.activeSelf() && dynamic_cast<const RectTransform*>(&child.transform()) != nullptr) ++children;
  }
  const float padding = static_cast<float>(grid->padding.vertical());
  if (children == 0) return padding;
  const int columns = std::max(1, grid->CountCells(children).columns);
  const int rows = (children + columns - 1) / columns;
  // Three rows of height 100 with spacing 10 and padding 20 give 20 + 300 + 20 = 340.
  return padding + static_cast<float>(rows) * grid->cellSize.y + static_cast<float>(rows - 1) * grid->spacing.y;
}

void GridContentFitter::OnEnable() { CanvasUpdateRegistry::RegisterForLayoutRebuild(*this); }

void GridContentFitter::LateUpdate() { CanvasUpdateRegistry::RegisterForLayoutRebuild(*this); }

void GridContentFitter::Rebuild(CanvasUpdate executing) {
  if (executing != CanvasUpdate::Prelayout) return;
  auto* rect = dynamic_cast<RectTransform*>(&transform());
  if (rect == nullptr) return;
  const float height = PreferredHeight();
  // An unchanged height is not written again.
  if (rect->rect().height != height) rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
}

}  // namespace engine
