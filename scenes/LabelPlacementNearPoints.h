#pragma once

#include "scenes/LabelPlacement.h"

#include <vector>

namespace quorvex::labelnear {

// Places the labels one by one, top to bottom, then left to right, each at
// the free place nearest its point (its point itself when there is room)
// inside the bounds, never overlapping a pill placed before. A place pays for
// covering another label's point (labels of one point share it freely), for a
// leader from its point that crosses a pill or a leader placed before, and
// for lying across such a leader: a label would rather move a little further.
// A label that finds no free place anywhere in the bounds stays on its point,
// kept inside them.
LabelArrangement NearPoints(const std::vector<LabelBox>& labels, const LabelField& field);

}  // namespace quorvex::labelnear
