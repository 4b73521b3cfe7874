#include "scenes/LabelPlacement.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvex {
namespace {

using engine::Rect;
using engine::Vector2;

// What covering another label's point or crossing a placed box costs, in
// pill heights of distance: a label would rather move a little further.
constexpr float kCoverPenalty = 2.0f;

Rect Centred(Vector2 centre, Vector2 size) {
  return {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
}

// The box moved the least way that puts it inside `bounds` (centred across
// an axis on which it is larger than the bounds).
Rect KeptInside(Rect box, const Rect& bounds) {
  if (box.width >= bounds.width) {
    box.x = bounds.center().x - box.width * 0.5f;
  } else {
    box.x = std::clamp(box.x, bounds.xMin(), bounds.xMax() - box.width);
  }
  if (box.height >= bounds.height) {
    box.y = bounds.center().y - box.height * 0.5f;
  } else {
    box.y = std::clamp(box.y, bounds.yMin(), bounds.yMax() - box.height);
  }
  return box;
}

bool Overlap(const Rect& a, const Rect& b, float gap) {
  return a.xMin() < b.xMax() + gap && b.xMin() < a.xMax() + gap && a.yMin() < b.yMax() + gap &&
         b.yMin() < a.yMax() + gap;
}

bool Inside(const Rect& box, Vector2 p) {
  return p.x >= box.xMin() && p.x <= box.xMax() && p.y >= box.yMin() && p.y <= box.yMax();
}

// Whether the segment from a to b passes through the box (Liang–Barsky clipping).
bool SegmentCrosses(Vector2 a, Vector2 b, const Rect& box) {
  float t0 = 0.0f;
  float t1 = 1.0f;
  const Vector2 d = b - a;
  const float p[4] = {-d.x, d.x, -d.y, d.y};
  const float q[4] = {a.x - box.xMin(), box.xMax() - a.x, a.y - box.yMin(), box.yMax() - a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0f) {
      if (q[i] < 0.0f) return false;
      continue;
    }
    const float t = q[i] / p[i];
    if (p[i] < 0.0f) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  return true;
}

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

}  // namespace

Vector2 NearestPointOf(Rect box, Vector2 point) {
  return {std::clamp(point.x, box.xMin(), box.xMax()), std::clamp(point.y, box.yMin(), box.yMax())};
}

std::vector<Vector2> PlaceLabels(const std::vector<LabelBox>& labels, Rect bounds, const LabelPlacementRules& rules) {
  std::vector<Vector2> centres;
  centres.reserve(labels.size());
  if (labels.empty()) return centres;
  const float step = rules.step > 0.0f ? rules.step : 1.0f;
  const auto steps = [step](float reach) { return std::max(0, static_cast<int>(std::ceil(reach / step))); };
  const std::vector<Offset> offsets = OffsetsByDistance(steps(rules.reach.x), steps(rules.reach.y));

  std::vector<Rect> placed;
  placed.reserve(labels.size());
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const LabelBox& label = labels[i];
    const float penalty = kCoverPenalty * label.size.y;
    float bestCost = std::numeric_limits<float>::infinity();
    Rect best = KeptInside(Centred(label.point, label.size), bounds);
    for (const Offset offset : offsets) {
      const Vector2 shift{static_cast<float>(offset.x) * step, static_cast<float>(offset.y) * step};
      // Nearer places come first: none further on can cost less than this one's distance.
      if (shift.Magnitude() - step >= bestCost) break;
      const Rect box = KeptInside(Centred(label.point + shift, label.size), bounds);
      if (std::any_of(placed.begin(), placed.end(), [&](const Rect& other) { return Overlap(box, other, rules.gap); })) {
        continue;
      }
      float cost = (box.center() - label.point).Magnitude();
      for (std::size_t j = 0; j < labels.size(); ++j) {
        // A label that shares this one's point cannot be kept clear of it.
        if (j != i && labels[j].point != label.point && Inside(box, labels[j].point)) cost += penalty;
      }
      if (!Inside(box, label.point)) {
        const Vector2 end = NearestPointOf(box, label.point);
        for (const Rect& other : placed) {
          if (SegmentCrosses(label.point, end, other)) cost += penalty;
        }
      }
      if (cost < bestCost) {
        bestCost = cost;
        best = box;
      }
    }
    placed.push_back(best);
    centres.push_back(best.center());
  }
  return centres;
}

}  // namespace quorvex
