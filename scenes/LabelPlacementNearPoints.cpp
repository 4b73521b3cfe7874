#include "scenes/LabelPlacementNearPoints.h"

#include "scenes/LabelPlacementGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <utility>

namespace quorvex::labelnear {
namespace {

using engine::Rect;
using engine::Vector2;
namespace geo = labelgeometry;

// What covering another label's point costs, and what a leader crossing a
// pill or another leader costs, in pill heights of distance.
constexpr float kCoverPenalty = 2.0f;
constexpr float kCrossPenalty = 3.0f;
// What a label that finds no free place costs, in spans of the bounds.
constexpr float kStuckPenalty = 10.0f;

struct Offset {
  int x;
  int y;
};

// The places around a point, nearest first.
std::vector<Offset> OffsetsByDistance(int reachX, int reachY) {
  std::vector<Offset> offsets;
  offsets.reserve(static_cast<std::size_t>((2 * reachX + 1) * (2 * reachY + 1)));
  for (int y = -reachY; y <= reachY; ++y) {
    for (int x = -reachX; x <= reachX; ++x) offsets.push_back({x, y});
  }
  std::stable_sort(offsets.begin(), offsets.end(),
                   [](Offset a, Offset b) { return a.x * a.x + a.y * a.y < b.x * b.x + b.y * b.y; });
  return offsets;
}

struct Leader {
  Vector2 from;
  Vector2 to;
};

// Places the labels one by one in the given order; answers the arrangement
// and what its places cost in all.
std::pair<LabelArrangement, float> PlaceInOrder(const std::vector<LabelBox>& labels, const LabelField& field,
                                                const std::vector<Offset>& offsets, const std::vector<std::size_t>& order) {
  LabelArrangement arrangement;
  arrangement.kind = LabelArrangementKind::NearPoints;
  arrangement.labels.resize(labels.size());
  const float step = field.searchStep > 0.0f ? field.searchStep : 1.0f;
  const Rect& bounds = field.bounds;
  float total = 0.0f;
  std::vector<Rect> placed;
  std::vector<Leader> leaders;
  placed.reserve(labels.size());
  for (const std::size_t i : order) {
    const LabelBox& label = labels[i];
    const float coverPenalty = kCoverPenalty * label.size.y;
    const float crossPenalty = kCrossPenalty * label.size.y;
    float bestCost = std::numeric_limits<float>::infinity();
    Rect best = geo::KeptInside(geo::Centred(label.point, label.size), bounds);
    for (const Offset offset : offsets) {
      const Vector2 shift{static_cast<float>(offset.x) * step, static_cast<float>(offset.y) * step};
      // Nearer places come first: none further on can cost less than this one's distance.
      if (shift.Magnitude() - step >= bestCost) break;
      const Rect box = geo::KeptInside(geo::Centred(label.point + shift, label.size), bounds);
      if (std::any_of(placed.begin(), placed.end(), [&](const Rect& other) { return geo::Overlap(box, other, field.gap); })) {
        continue;
      }
      float cost = (box.center() - label.point).Magnitude();
      const Rect covering = geo::Grown(box, field.clearance * 0.5f);
      for (const LabelBox& other : labels) {
        // A label that shares this one's point cannot be kept clear of it.
        if (other.point != label.point && geo::Holds(covering, other.point)) cost += coverPenalty;
      }
      if (!geo::Holds(box, label.point)) {
        const Vector2 start = geo::NearestPointOf(box, label.point);
        for (const Rect& other : placed) {
          if (geo::SegmentMeetsBox(label.point, start, other)) cost += crossPenalty;
        }
        for (const Leader& other : leaders) {
          if (geo::SegmentsCross(label.point, start, other.from, other.to)) cost += crossPenalty;
        }
      }
      for (const Leader& other : leaders) {
        if (geo::SegmentMeetsBox(other.from, other.to, box)) cost += crossPenalty;
      }
      if (cost < bestCost) {
        bestCost = cost;
        best = box;
      }
    }
    // A label left overlapping the others costs more than any free place could.
    total += std::isfinite(bestCost) ? bestCost : kStuckPenalty * (bounds.width + bounds.height);
    placed.push_back(best);
    PlacedLabel& result = arrangement.labels[i];
    result.centre = best.center();
    if (!geo::Holds(best, label.point)) {
      result.leaderStart = geo::NearestPointOf(best, label.point);
      leaders.push_back({label.point, *result.leaderStart});
    }
  }
  return {std::move(arrangement), total};
}

}  // namespace

LabelArrangement NearPoints(const std::vector<LabelBox>& labels, const LabelField& field) {
  if (labels.empty()) return {LabelArrangementKind::NearPoints, {}};
  const float step = field.searchStep > 0.0f ? field.searchStep : 1.0f;
  const auto steps = [step](float reach) { return std::max(0, static_cast<int>(std::ceil(reach / step))); };
  // Far enough to reach across the whole bounds from any point in them.
  const std::vector<Offset> offsets = OffsetsByDistance(steps(field.bounds.width), steps(field.bounds.height));

  // Reading order (top to bottom, then left to right) spreads the labels of a
  // crowded region evenly; the other ways round free other places first. The
  // cheapest wins.
  std::vector<std::size_t> order(labels.size());
  std::iota(order.begin(), order.end(), 0);
  const auto before = [&](Vector2 a, Vector2 b, bool down, bool across) {
    if (across) return a.x != b.x ? a.x < b.x : a.y > b.y;
    return a.y != b.y ? (down ? a.y > b.y : a.y < b.y) : a.x < b.x;
  };
  std::optional<std::pair<LabelArrangement, float>> best;
  for (const auto& [down, across] : {std::pair{true, false}, std::pair{false, false}, std::pair{true, true}}) {
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return before(labels[a].point, labels[b].point, down, across); });
    auto tried = PlaceInOrder(labels, field, offsets, order);
    if (!best || tried.second < best->second) best = std::move(tried);
  }
  return std::move(best->first);
}

}  // namespace quorvex::labelnear
