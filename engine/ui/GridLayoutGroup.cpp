/*
 * Works out how many columns and rows a grid has and places each child in its cell. LayOutChildren
 * collects the active children, asks CountCells for the grid, shrinks that to the cells in use,
 * and shifts the block by the alignment's share of the free space. Positions are insets from the
 * parent's left and top edges, so rows grow downwards.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

// Keeps a cell count from floating-point noise when the cells fit exactly.
constexpr float kFitTolerance = 0.001f;

// Rounds up without adding to count first, because per can be the largest int when CellsThatFit
// sees no usable cell size.
int CeilDiv(int count, int per) { return count / per + (count % per > 0 ? 1 : 0); }

// How many cells of `cell` with `gap` between them fit in `space`; at least 1.
int CellsThatFit(float space, float cell, float gap) {
  if (cell + gap <= 0.0f) return std::numeric_limits<int>::max();
  // n cells have n - 1 gaps, so one gap is added to the space before dividing: 320 wide with cells
  // of 100 and gaps of 10 gives 330 / 110 = 3.
  return std::max(1, Mathf::FloorToInt((space + gap + kFitTolerance) / (cell + gap)));
}

std::vector<RectTransform*> ActiveRectChildren(const GameObject& object) {
  std::vector<RectTransform*> children;
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    GameObject& child = object.GetChild(i);
    if (!child.activeSelf()) continue;
    if (auto* rect = dynamic_cast<RectTransform*>(&child.transform())) children.push_back(rect);
  }
  return children;
}

}  // namespace

// CountCells divides by this value, so it must not drop below 1.
void GridLayoutGroup::SetConstraintCount(int count) { constraintCount_ = std::max(1, count); }

RectTransform& GridLayoutGroup::OwnRect() const {
  auto* rect = dynamic_cast<RectTransform*>(&transform());
  if (rect == nullptr) throw std::logic_error("A grid layout needs an object made with a RectTransform");
  return *rect;
}

GridLayoutGroup::CellCount GridLayoutGroup::CountCells(int childCount) const {
  // Read before the constraint is looked at, so a missing RectTransform throws in the fixed modes
  // too.
  const Vector2 size = OwnRect().rect().size();
  CellCount count;
  if (constraint == Constraint::FixedColumnCount) {
    count.columns = constraintCount_;
    count.rows = std::max(1, CeilDiv(childCount, constraintCount_));
  } else if (constraint == Constraint::FixedRowCount) {
    count.rows = constraintCount_;
    count.columns = std::max(1, CeilDiv(childCount, constraintCount_));
  } else {
    count.columns = CellsThatFit(size.x - static_cast<float>(padding.horizontal()), cellSize.x, spacing.x);
    count.rows = CellsThatFit(size.y - static_cast<float>(padding.vertical()), cellSize.y, spacing.y);
  }
  return count;
}

void GridLayoutGroup::LayOutChildren() {
  const std::vector<RectTransform*> children = ActiveRectChildren(gameObject());
  // Besides saving work, this keeps the clamps below valid: their upper bound must be at least 1.
  if (children.empty()) return;
  const int childCount = static_cast<int>(children.size());
  const CellCount count = CountCells(childCount);

  // Children fill rows first; the block spans only the columns and rows in use.
  const int perRow = count.columns;
  const int usedColumns = std::clamp(count.columns, 1, childCount);
  // Four children in three fixed rows get two columns, so they fill only two rows and the block is
  // measured as two.
  const int usedRows = std::clamp(count.rows, 1, CeilDiv(childCount, perRow));
  const Vector2 required{static_cast<float>(usedColumns) * cellSize.x + static_cast<float>(usedColumns - 1) * spacing.x,
                         static_cast<float>(usedRows) * cellSize.y + static_cast<float>(usedRows - 1) * spacing.y};

  const Vector2 size = OwnRect().rect().size();
  // Free space left around the block. At width 500 without padding, three cells of 100 with gaps
  // of 10 need 320 and leave 180; a fraction of 0.5 starts the block at 90. A block too large
  // gives a negative surplus.
  const float surplusX = size.x - (required.x + static_cast<float>(padding.horizontal()));
  const float surplusY = size.y - (required.y + static_cast<float>(padding.vertical()));
  const float startX = static_cast<float>(padding.left) + surplusX * HorizontalFraction(childAlignment);
  const float startY = static_cast<float>(padding.top) + surplusY * VerticalFractionFromTop(childAlignment);

  for (int i = 0; i < childCount; ++i) {
    // With three per row, child 4 lands in column 1, row 1, both counted from 0.
    const int column = i % perRow;
    const int row = i / perRow;
    RectTransform& child = *children[static_cast<std::size_t>(i)];
    child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left,
                                        startX + (cellSize.x + spacing.x) * static_cast<float>(column), cellSize.x);
    child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top,
                                        startY + (cellSize.y + spacing.y) * static_cast<float>(row), cellSize.y);
  }
}

}  // namespace engine
