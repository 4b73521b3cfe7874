#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

// Lays out the active children of its object (those with a RectTransform) in
// cells of one size, row by row from the upper-left corner, inside the
// padding, with the block of cells placed by childAlignment. It runs at every
// layout step, at the Layout stage, parents before children; a child is
// anchored to the upper-left corner and sized to cellSize.
class GridLayoutGroup : public Component {
  ENGINE_COMPONENT(GridLayoutGroup)

 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  static constexpr Vector2 kDefaultCellSize{100.0f, 100.0f};

  RectOffset padding;
  Vector2 cellSize = kDefaultCellSize;
  Vector2 spacing{0.0f, 0.0f};
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  // Flexible fits as many columns as the width holds; the fixed ones hold
  // constraintCount columns or rows.
  Constraint constraint = Constraint::Flexible;

  int constraintCount() const { return constraintCount_; }
  // At least 1.
  void SetConstraintCount(int count);

  // Columns and rows used for `childCount` children in the current rectangle.
  struct CellCount {
    int columns = 1;
    int rows = 1;
  };
  CellCount CountCells(int childCount) const;

  // Places the children now (the layout step calls it).
  void LayOutChildren();

 private:
  RectTransform& OwnRect() const;

  int constraintCount_ = 2;
};

}  // namespace engine
