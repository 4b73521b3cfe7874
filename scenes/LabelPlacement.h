#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <vector>

namespace quorvex {

// A label to place: the point it names and the size of its box.
struct LabelBox {
  engine::Vector2 point;
  engine::Vector2 size;
};

// How far labels keep apart and may move.
struct LabelPlacementRules {
  // Room kept between two boxes.
  float gap = 0.0f;
  // How far a box's centre may move from its point along each axis.
  engine::Vector2 reach;
  // The grid of places tried around a point.
  float step = 1.0f;
};

// Places label boxes inside `bounds` without overlapping one another, in the
// order given: each takes the free place nearest its point (its point itself
// when there is room), and pays for covering another label's point (labels
// of one point share it freely) or for a leader line from its point that
// crosses a box already placed. A box that finds no free place within its
// reach stays on its point, kept inside the bounds. Answers the boxes'
// centres, in the labels' order.
std::vector<engine::Vector2> PlaceLabels(const std::vector<LabelBox>& labels, engine::Rect bounds,
                                         const LabelPlacementRules& rules);

// The point of `box` nearest to `point` (the point itself when inside).
engine::Vector2 NearestPointOf(engine::Rect box, engine::Vector2 point);

}  // namespace quorvex
