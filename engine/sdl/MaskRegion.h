#pragma once

#include "engine/math/Rect.h"

#include <vector>

namespace engine::sdl {

// The area covered by any of a set of rectangles, held as rectangles that do
// not overlap, so that drawing once through each of them covers every point
// of the area exactly once.
class MaskRegion {
 public:
  void Clear() { pieces_.clear(); }
  // Adds the part of `rect` not yet covered; an empty rectangle adds nothing.
  void Add(const Rect& rect);
  const std::vector<Rect>& pieces() const { return pieces_; }
  bool empty() const { return pieces_.empty(); }

 private:
  std::vector<Rect> pieces_;
  std::vector<Rect> scratch_;
  std::vector<Rect> next_;
};

}  // namespace engine::sdl
