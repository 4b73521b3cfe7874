/*
 * Keeps a union of rectangles as disjoint pieces: each new rectangle is cut by the pieces already
 * held, and what is left joins them.
 */
#include "engine/sdl/MaskRegion.h"

#include <algorithm>

namespace engine::sdl {
namespace {

// The negated comparisons make a NaN size count as empty too, along with zero and negative ones.
bool IsEmpty(const Rect& rect) { return !(rect.width > 0.0f) || !(rect.height > 0.0f); }

bool Overlap(const Rect& a, const Rect& b) {
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

// The parts of `rect` outside `hole`: up to four rectangles (a band below, a
// band above, and the two sides between them).
void Subtract(const Rect& rect, const Rect& hole, std::vector<Rect>& out) {
  if (!Overlap(rect, hole)) {
    out.push_back(rect);
    return;
  }
  // The side pieces span only the rows shared with the hole, so they do not overlap the bands. A
  // 0..10 square with a 4..6 hole gives bands at y 0..4 and 6..10, and sides at x 0..4 and 6..10
  // for y 4..6.
  const float bottom = std::max(rect.yMin(), hole.yMin());
  const float top = std::min(rect.yMax(), hole.yMax());
  if (hole.yMin() > rect.yMin()) out.push_back(Rect::MinMax(rect.xMin(), rect.yMin(), rect.xMax(), bottom));
  if (hole.yMax() < rect.yMax()) out.push_back(Rect::MinMax(rect.xMin(), top, rect.xMax(), rect.yMax()));
  if (hole.xMin() > rect.xMin()) out.push_back(Rect::MinMax(rect.xMin(), bottom, hole.xMin(), top));
  if (hole.xMax() < rect.xMax()) out.push_back(Rect::MinMax(hole.xMax(), bottom, rect.xMax(), top));
}

}  // namespace

void MaskRegion::Add(const Rect& rect) {
  if (IsEmpty(rect)) return;
  scratch_.assign(1, rect);
  for (const Rect& piece : pieces_) {
    next_.clear();
    for (const Rect& part : scratch_) Subtract(part, piece, next_);
    std::swap(scratch_, next_);
    if (scratch_.empty()) return;
  }
  for (const Rect& part : scratch_) {
    if (!IsEmpty(part)) pieces_.push_back(part);
  }
}

}  // namespace engine::sdl
