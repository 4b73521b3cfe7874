#include "scenes/GeneratedSprites.h"

#include "engine/world/Sprite.h"
#include "engine/world/Texture.h"
#include "scenes/kit/Palette.h"

#include <algorithm>
#include <cmath>

namespace quorvex {
namespace {

constexpr int kPixels = 128;
// Edge softness, in pixels.
constexpr float kEdge = 1.5f;
// The ring, in fractions of the radius, and how much paler it is.
constexpr float kRingOuter = 0.72f;
constexpr float kRingInner = 0.56f;
constexpr float kRingLightening = 0.35f;

// How much of the pixel at distance `d` from the centre lies inside radius `r`.
float Coverage(float d, float r) { return std::clamp((r - d) / kEdge + 0.5f, 0.0f, 1.0f); }

}  // namespace

std::shared_ptr<engine::Sprite> GeneratedSprites::Badge(engine::Color color, const std::string& name) {
  const engine::Color ring = Palette::Lighter(color, kRingLightening);
  auto texture = std::make_shared<engine::Texture>(kPixels, kPixels, name);
  texture->wrapMode = engine::TextureWrapMode::Clamp;
  const float centre = static_cast<float>(kPixels) * 0.5f;
  const float radius = centre - 1.0f;
  for (int y = 0; y < kPixels; ++y) {
    for (int x = 0; x < kPixels; ++x) {
      const float d = std::hypot(static_cast<float>(x) + 0.5f - centre, static_cast<float>(y) + 0.5f - centre);
      const float t = d / radius;
      engine::Color pixel = t < kRingOuter && t > kRingInner ? ring : color;
      pixel.a *= Coverage(d, radius);
      texture->SetPixel(x, y, pixel);
    }
  }
  return engine::Sprite::Create(texture, {0.5f, 0.5f}, engine::Sprite::kDefaultPixelsPerUnit, name);
}

}  // namespace quorvex
