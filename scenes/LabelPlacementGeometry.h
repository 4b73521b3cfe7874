#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <utility>
#include <vector>

// Plane geometry of label layouts: boxes (pills), points and leader segments.
namespace quorvex::labelgeometry {

engine::Rect Centred(engine::Vector2 centre, engine::Vector2 size);
engine::Rect Grown(const engine::Rect& box, float by);

// Whether two boxes come closer than `gap` (touching counts as apart when the gap is 0).
bool Overlap(const engine::Rect& a, const engine::Rect& b, float gap);
// Whether `p` lies in the box, its edges included.
bool Holds(const engine::Rect& box, engine::Vector2 p);
// Whether `inner` lies wholly in `outer`, up to `slack`.
bool Within(const engine::Rect& inner, const engine::Rect& outer, float slack = 0.0f);

// The point of `box` nearest to `point` (the point itself when inside).
engine::Vector2 NearestPointOf(const engine::Rect& box, engine::Vector2 point);
// The box moved the least way that puts it inside `bounds` (centred across
// an axis on which it is larger than the bounds).
engine::Rect KeptInside(engine::Rect box, const engine::Rect& bounds);

// Whether the segment from a to b passes through the box (Liang–Barsky clipping).
bool SegmentMeetsBox(engine::Vector2 a, engine::Vector2 b, const engine::Rect& box);
// Whether two segments cross at a point inside both; segments that only share
// an end, or touch at an end, do not cross.
bool SegmentsCross(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, engine::Vector2 d);

// The convex hull of a set of points, and how far it reaches to the left and
// to the right across a band of heights.
class Outline {
 public:
  explicit Outline(std::vector<engine::Vector2> points);

  bool empty() const { return hull_.empty(); }
  // The least and the greatest x of the outline between heights y0 and y1;
  // heights above or below the outline take its top or its bottom.
  std::pair<float, float> ReachBetween(float y0, float y1) const;

 private:
  std::pair<float, float> ReachAt(float y) const;

  // Counter-clockwise, without repeats.
  std::vector<engine::Vector2> hull_;
  float bottom_ = 0.0f;
  float top_ = 0.0f;
};

}  // namespace quorvex::labelgeometry
