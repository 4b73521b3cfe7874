/*
 * Turns packed colour numbers into engine colours and fills plain textures with them for the rest
 * of the demo.
 */
#include "demo/DemoParts.h"

namespace quorvex::demo {

engine::Color32 ToColor32(unsigned rgba) {
  // Each cast keeps the lowest eight bits after the shift: 0xF29A38FF becomes 242, 154, 56 and
  // 255.
  return {static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
          static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba)};
}

engine::Color ToColor(unsigned rgba) { return ToColor32(rgba).ToColor(); }

std::shared_ptr<engine::Texture> FlatTexture(int width, int height, unsigned rgba) {
  auto texture = std::make_shared<engine::Texture>(width, height, "flat");
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) texture->SetPixel32(x, y, ToColor32(rgba));
  }
  return texture;
}

}  // namespace quorvex::demo
