/*
 * Divides one side of a base rectangle among a number of grid cells picked by the screen's aspect
 * class. Starting and a change of dimensions both run the same full update, which writes the count
 * to the grid first and the cell size after it.
 */
#include "layout/AdjustGridLayoutCellSize.h"

#include "engine/services/Screen.h"
#include "layout/ScreenAspect.h"

#include <algorithm>

namespace quorvex {

void AdjustGridLayoutCellSize::Start() { UpdateCellSize(); }

void AdjustGridLayoutCellSize::OnRectTransformDimensionsChange() { UpdateCellSize(); }

std::int32_t AdjustGridLayoutCellSize::CountForScreen() const {
  const engine::Screen& screen = engine::Screen::Get();
  switch (ClassifyAspectRatio(SingleAspectRatio(screen.width(), screen.height()))) {
    case AspectClass::PortraitMobile: return columnsPortraitMobile;
    case AspectClass::PortraitTablet: return columnsPortraitTablet;
    case AspectClass::LandscapeTablet: return columnsLandscapeTablet;
    case AspectClass::LandscapeMobile: break;
  }
  // Serves landscape phones and is also the fallback should the class match no case.
  return columnsLandscapeMobile;
}

void AdjustGridLayoutCellSize::UpdateCellSize() {
  // Without an area there is no aspect ratio to classify, so the grid keeps its last values.
  if (!ScreenHasArea()) return;
  engine::GridLayoutGroup& layout = *grid;
  const engine::Rect base = baseTransform->rect();
  // A count of 0 would divide by zero; the grid itself holds at least one too.
  const std::int32_t count = std::max<std::int32_t>(1, CountForScreen());
  layout.SetConstraintCount(count);

  const auto cells = static_cast<float>(count);
  const auto gaps = static_cast<float>(count - 1);
  // Starts from the grid's present size so that in Free mode the side not computed below stays as
  // it was.
  engine::Vector2 size = layout.cellSize;
  if (expand != Axis::X) {
    size.y = (base.height - static_cast<float>(layout.padding.top) - static_cast<float>(layout.padding.bottom) -
              layout.spacing.y * gaps) /
             cells;
    if (ratioMode != RatioMode::Free) size.x = size.y * cellRatio;
  } else {
    // A base 340 wide with padding 10 left and right, spacing 10 and 3 cells gives (340 - 20 - 20)
    // / 3 = 100. In Fixed mode with cellRatio 1.5 the height is then 150.
    size.x = (base.width - static_cast<float>(layout.padding.left) - static_cast<float>(layout.padding.right) -
              layout.spacing.x * gaps) /
             cells;
    if (ratioMode != RatioMode::Free) size.y = size.x * cellRatio;
  }
  layout.cellSize = size;
}

}  // namespace quorvex
