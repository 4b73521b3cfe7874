#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <optional>
#include <vector>

namespace quorvex {

// A label to place: the point it names and the size of its pill.
struct LabelBox {
  engine::Vector2 point;
  engine::Vector2 size;
};

// Where the labels of one view may stand, in the view's own units.
struct LabelField {
  // The part of the picture's area that shows, less a margin: every pill stays inside.
  engine::Rect bounds;
  // The picture's extent, which columns and rows keep clear of where there is room.
  std::optional<engine::Rect> picture;
  // Room kept between two pills.
  float gap = 0.0f;
  // Room kept between a pill and a point it does not name, and between a
  // column or row and the picture (or, where the picture leaves no room, the points).
  float clearance = 0.0f;
  // The grid of places along a column or a row.
  float stackStep = 1.0f;
  // The grid of places tried round a point, for a label placed near its point.
  float searchStep = 1.0f;
};

// Where one label stands: its pill's centre and, when it does not sit on its
// point, the point of its pill where the leader line to its point starts.
struct PlacedLabel {
  engine::Vector2 centre;
  std::optional<engine::Vector2> leaderStart;
};

enum class LabelArrangementKind {
  // Every pill sits on its point.
  OnPoints,
  // In a column to the left and to the right of the picture.
  Columns,
  // In a row above and below the picture.
  Rows,
  // Each at the free place nearest its point.
  NearPoints,
};

struct LabelArrangement {
  LabelArrangementKind kind = LabelArrangementKind::OnPoints;
  // In the labels' order.
  std::vector<PlacedLabel> labels;
};

// Lays out the labels of one view as an anatomy atlas does. When every pill
// fits on its point (inside the field, clear of the other pills and of the
// other labels' points) they stay there. Otherwise they stand in columns
// beside the picture (or rows above and below it, whichever the field suits
// better): ordered by the places they name, each joined to its point by a
// straight leader, no two leaders crossing, no leader passing under another
// pill, no pill covering a point, clear of the picture where the field leaves
// room. When neither fits, each label takes the free place nearest its point.
// Pills never overlap and stay inside the bounds when they fit them.
LabelArrangement ArrangeLabels(const std::vector<LabelBox>& labels, const LabelField& field);

}  // namespace quorvex
