/*
 * Answers the questions the label planners ask about pills, points and leaders: whether they
 * overlap, contain or cross one another, and where the nearest allowed place lies. The free
 * functions keep no state and work from their arguments alone. An outline does its costly work
 * once, when it is built from the points, and then reports its left and right reach at any height
 * without changing.
 */
#include "scenes/LabelPlacementGeometry.h"

#include <algorithm>
#include <limits>

namespace quorvex::labelgeometry {

using engine::Rect;
using engine::Vector2;

Rect Centred(Vector2 centre, Vector2 size) { return {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y}; }

Rect Grown(const Rect& box, float by) { return {box.x - by, box.y - by, box.width + 2.0f * by, box.height + 2.0f * by}; }

// The gap widens both axes, and the comparisons are strict: spans 0 to 10 and 16 to 26 with a gap
// of 6 test 16 < 16 and count as apart.
bool Overlap(const Rect& a, const Rect& b, float gap) {
  return a.xMin() < b.xMax() + gap && b.xMin() < a.xMax() + gap && a.yMin() < b.yMax() + gap && b.yMin() < a.yMax() + gap;
}

bool Holds(const Rect& box, Vector2 p) {
  return p.x >= box.xMin() && p.x <= box.xMax() && p.y >= box.yMin() && p.y <= box.yMax();
}

bool Within(const Rect& inner, const Rect& outer, float slack) {
  return inner.xMin() >= outer.xMin() - slack && inner.yMin() >= outer.yMin() - slack &&
         inner.xMax() <= outer.xMax() + slack && inner.yMax() <= outer.yMax() + slack;
}

Vector2 NearestPointOf(const Rect& box, Vector2 point) {
  return {std::clamp(point.x, box.xMin(), box.xMax()), std::clamp(point.y, box.yMin(), box.yMax())};
}

Rect KeptInside(Rect box, const Rect& bounds) {
  // Testing the size first keeps the lower limit of the clamp below the upper one, which
  // std::clamp requires.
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

// Narrows t0 to t1, the share of the segment still inside, edge by edge. From (0, 0) to (10, 0)
// against x 4 to 6 and y -1 to 1 it ends at 0.4 to 0.6. Touching an edge counts as meeting.
bool SegmentMeetsBox(Vector2 a, Vector2 b, const Rect& box) {
  float t0 = 0.0f;
  float t1 = 1.0f;
  const Vector2 d = b - a;
  const float p[4] = {-d.x, d.x, -d.y, d.y};
  const float q[4] = {a.x - box.xMin(), box.xMax() - a.x, a.y - box.yMin(), box.yMax() - a.y};
  for (int i = 0; i < 4; ++i) {
    // Parallel to this edge there is nothing to divide by: the segment is wholly outside it or not
    // limited by it.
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

namespace {

// Twice the signed area of the triangle a, b, c: positive when c lies left of a→b.
float Turn(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

}  // namespace

Outline::Outline(std::vector<Vector2> points) {
  std::sort(points.begin(), points.end(), [](Vector2 a, Vector2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  // Only neighbouring repeats are erased, so the sort has to come first.
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.size() < 3) {
    hull_ = points;
  } else {
    // Andrew's monotone chain: the lower hull left to right, then the upper hull back.
    std::vector<Vector2> hull(points.size() * 2);
    std::size_t k = 0;
    for (const Vector2 p : points) {
      while (k >= 2 && Turn(hull[k - 2], hull[k - 1], p) <= 0.0f) --k;
      hull[k++] = p;
    }
    // Keeps the way back from popping the end of the lower hull.
    const std::size_t lower = k + 1;
    for (std::size_t i = points.size() - 1; i-- > 0;) {
      while (k >= lower && Turn(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
      hull[k++] = points[i];
    }
    // The way back ends on the first point again, so that repeat is dropped.
    hull.resize(k - 1);
    hull_ = std::move(hull);
  }
  if (hull_.empty()) return;
  const auto [low, high] = std::minmax_element(hull_.begin(), hull_.end(), [](Vector2 a, Vector2 b) { return a.y < b.y; });
  bottom_ = low->y;
  top_ = high->y;
}

std::pair<float, float> Outline::ReachAt(float y) const {
  // Without the clamp no edge would span a height outside the hull and the reach would stay
  // infinite.
  y = std::clamp(y, bottom_, top_);
  float least = std::numeric_limits<float>::infinity();
  float most = -std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < hull_.size(); ++i) {
    const Vector2 a = hull_[i];
    const Vector2 b = hull_[(i + 1) % hull_.size()];
    if (y < std::min(a.y, b.y) || y > std::max(a.y, b.y)) continue;
    // A level edge contributes both its ends, which also avoids dividing by zero.
    const float x = a.y == b.y ? std::min(a.x, b.x) : a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
    const float otherX = a.y == b.y ? std::max(a.x, b.x) : x;
    least = std::min(least, x);
    most = std::max(most, otherX);
  }
  return {least, most};
}

std::pair<float, float> Outline::ReachBetween(float y0, float y1) const {
  if (hull_.empty()) return {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
  if (y1 < y0) std::swap(y0, y1);
  auto [least, most] = ReachAt(y0);
  const auto widen = [&](float y) {
    const auto [l, m] = ReachAt(y);
    least = std::min(least, l);
    most = std::max(most, m);
  };
  widen(y1);
  // The hull is convex and its edges straight: between two heights each side reaches furthest at the
  // ends or at one of its own corners, and a corner of the other side never reaches beyond it.
  for (const Vector2 corner : hull_) {
    if (corner.y <= y0 || corner.y >= y1) continue;
    least = std::min(least, corner.x);
    most = std::max(most, corner.x);
  }
  return {least, most};
}

// Each segment's ends must lie strictly on opposite sides of the other; a zero turn, as with a
// shared end, fails the test.
bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  const float abc = Turn(a, b, c);
  const float abd = Turn(a, b, d);
  const float cda = Turn(c, d, a);
  const float cdb = Turn(c, d, b);
  return ((abc > 0.0f && abd < 0.0f) || (abc < 0.0f && abd > 0.0f)) &&
         ((cda > 0.0f && cdb < 0.0f) || (cda < 0.0f && cdb > 0.0f));
}

}  // namespace quorvex::labelgeometry
