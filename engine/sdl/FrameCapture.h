#pragma once

#include "engine/math/Color.h"

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace engine {

// The pixels of one drawn frame, rows from the top (as image files store them).
struct FrameCapture {
  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;

  // The pixel at a screen point: x from the left, y from the bottom, as the
  // engine counts screen pixels. Throws std::out_of_range outside the frame.
  Color32 AtScreenPoint(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) throw std::out_of_range("screen point outside the frame");
    return pixels[static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  }
};

}  // namespace engine
