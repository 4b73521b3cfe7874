#include "scenes/LabelPlacement.h"

#include "scenes/LabelPlacementGeometry.h"
#include "scenes/LabelPlacementNearPoints.h"
#include "scenes/LabelPlacementSides.h"

namespace quorvex {
namespace {

using engine::Rect;
using engine::Vector2;
namespace geo = labelgeometry;

// Placements on the grid meet the field's distances up to this share of a step.
constexpr float kSlackShare = 0.01f;
// A leader may graze the edge of another pill by this share of a step.
constexpr float kGrazeShare = 0.05f;

std::vector<Rect> PillsOf(const std::vector<LabelBox>& labels, const LabelArrangement& arrangement) {
  std::vector<Rect> pills;
  pills.reserve(labels.size());
  for (std::size_t i = 0; i < labels.size(); ++i) pills.push_back(geo::Centred(arrangement.labels[i].centre, labels[i].size));
  return pills;
}

// Whether the pill of one label covers the point of another, or near enough
// to hide the point's marker (labels of one point share it freely).
bool CoversAnotherPoint(const std::vector<LabelBox>& labels, const std::vector<Rect>& pills, const LabelField& field,
                        std::size_t pill) {
  const Rect covering = geo::Grown(pills[pill], field.clearance * 0.5f);
  for (std::size_t j = 0; j < labels.size(); ++j) {
    if (j != pill && labels[j].point != labels[pill].point && geo::Holds(covering, labels[j].point)) return true;
  }
  return false;
}

// Whether the arrangement keeps every rule of a clear layout: pills inside
// the bounds, apart, off the other labels' points; leaders of the shown
// points crossing neither one another nor another pill.
bool IsClear(const std::vector<LabelBox>& labels, const LabelArrangement& arrangement, const LabelField& field) {
  const std::vector<Rect> pills = PillsOf(labels, arrangement);
  const float slack = field.stackStep * kSlackShare;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    if (!geo::Within(pills[i], field.bounds, slack)) return false;
    for (std::size_t j = i + 1; j < labels.size(); ++j) {
      if (geo::Overlap(pills[i], pills[j], field.gap - slack)) return false;
    }
    if (CoversAnotherPoint(labels, pills, field, i)) return false;
  }
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const std::optional<Vector2>& start = arrangement.labels[i].leaderStart;
    if (!start || !geo::Holds(field.bounds, labels[i].point)) continue;
    if (geo::Holds(pills[i], labels[i].point)) return false;
    for (std::size_t j = 0; j < labels.size(); ++j) {
      if (j == i) continue;
      if (geo::SegmentMeetsBox(*start, labels[i].point, geo::Grown(pills[j], -field.stackStep * kGrazeShare))) return false;
      const std::optional<Vector2>& other = arrangement.labels[j].leaderStart;
      if (j > i && other && geo::Holds(field.bounds, labels[j].point) &&
          geo::SegmentsCross(*start, labels[i].point, *other, labels[j].point)) {
        return false;
      }
    }
  }
  return true;
}

LabelArrangement OnPoints(const std::vector<LabelBox>& labels) {
  LabelArrangement arrangement;
  arrangement.kind = LabelArrangementKind::OnPoints;
  for (const LabelBox& label : labels) arrangement.labels.push_back({label.point, std::nullopt});
  return arrangement;
}

}  // namespace

LabelArrangement ArrangeLabels(const std::vector<LabelBox>& labels, const LabelField& field) {
  LabelArrangement onPoints = OnPoints(labels);
  if (IsClear(labels, onPoints, field)) return onPoints;
  // Straight columns or rows first; where they cannot hold the labels, stacks that follow the points, then
  // stacks that stand between them.
  for (const labelsides::StackLine line :
       {labelsides::StackLine::Straight, labelsides::StackLine::FollowingPoints, labelsides::StackLine::AroundPoints}) {
    std::optional<labelsides::SideArrangement> best;
    for (auto&& sides : {labelsides::InColumns(labels, field, line), labelsides::InRows(labels, field, line)}) {
      if (!sides || !IsClear(labels, sides->arrangement, field)) continue;
      if (!best || sides->cost < best->cost) best = sides;
    }
    if (best) return std::move(best->arrangement);
  }
  return labelnear::NearPoints(labels, field);
}

}  // namespace quorvex
