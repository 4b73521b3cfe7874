#pragma once

#include "scenes/LabelPlacement.h"

#include <optional>
#include <vector>

// Labels standing in two stacks on either side of the picture: columns to
// its left and right, or rows above and below it.
namespace quorvex::labelsides {

// How a stack's pills line up: along one straight line; each as close to the
// points as the points' outline allows at its height, so that a long name can
// stand where the picture is narrow; or, closer still, each clear of just the
// points about its own height, so that it may stand over a part of the
// picture that names nothing there.
enum class StackLine { Straight, FollowingPoints, AroundPoints };

struct SideArrangement {
  LabelArrangement arrangement;
  // Smaller is better: the leaders' lengths, how far the labels stand above
  // or below their points, and how much of the picture the pills cover.
  float cost = 0.0f;
};

// Two columns: the labels of points on the left half of the picture (or of
// the points, without a picture) on the left, the others on the right, shared
// out afresh where a side is crowded. A column stands as close to the picture
// as the field allows without covering it, else as far out as its widest pill
// allows, and always clear of every point: along one straight line, or
// following the points' outline. Its pills are ordered and spaced along it so
// that their leaders are short and do not cross. Empty when the columns cannot
// hold the labels.
std::optional<SideArrangement> InColumns(const std::vector<LabelBox>& labels, const LabelField& field, StackLine line);

// The same with rows above and below the picture.
std::optional<SideArrangement> InRows(const std::vector<LabelBox>& labels, const LabelField& field, StackLine line);

}  // namespace quorvex::labelsides
