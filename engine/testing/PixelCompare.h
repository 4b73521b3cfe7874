#pragma once

#include "engine/math/Color.h"

#include <cstdlib>
#include <string>

namespace engine {

// Whether two drawn colours match within `tolerance` per colour channel;
// alpha is ignored (captured frames are opaque).
inline bool ColorsNear(Color32 a, Color32 b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// "r, g, b" for failure messages.
inline std::string DescribeColor(Color32 c) {
  return std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b);
}

}  // namespace engine
