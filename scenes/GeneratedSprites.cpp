#include "scenes/GeneratedSprites.h"

#include "engine/math/Vector2.h"
#include "engine/world/Sprite.h"
#include "scenes/Palette.h"
#include "engine/world/Texture.h"

#include <algorithm>
#include <cmath>

namespace quorvex {
namespace {

constexpr int kDiscPixels = 128;
constexpr int kGradientRows = 128;
// Edge softness of the discs, in pixels.
constexpr float kEdge = 1.5f;
constexpr float kRingOuter = 0.72f;
constexpr float kRingInner = 0.56f;
constexpr float kRingLightening = 0.35f;

// How much of the pixel at distance `d` from the centre lies inside radius `r`.
float Coverage(float d, float r) { return std::clamp((r - d) / kEdge + 0.5f, 0.0f, 1.0f); }

template <class Shade>
std::shared_ptr<engine::Sprite> DrawDisc(const std::string& name, Shade shade) {
  auto texture = std::make_shared<engine::Texture>(kDiscPixels, kDiscPixels, name);
  texture->wrapMode = engine::TextureWrapMode::Clamp;
  const float centre = static_cast<float>(kDiscPixels) * 0.5f;
  const float radius = centre - 1.0f;
  for (int y = 0; y < kDiscPixels; ++y) {
    for (int x = 0; x < kDiscPixels; ++x) {
      const float d = std::hypot(static_cast<float>(x) + 0.5f - centre, static_cast<float>(y) + 0.5f - centre);
      engine::Color color = shade(d / radius);
      color.a *= Coverage(d, radius);
      texture->SetPixel(x, y, color);
    }
  }
  return engine::Sprite::Create(texture, {0.5f, 0.5f}, engine::Sprite::kDefaultPixelsPerUnit, name);
}

// The padlock's shape in fractions of its square: the body, and the shackle
// as a half ring above it.
constexpr float kLockBodyLeft = 0.22f;
constexpr float kLockBodyRight = 0.78f;
constexpr float kLockBodyBottom = 0.1f;
constexpr float kLockBodyTop = 0.54f;
constexpr float kShackleOuter = 0.23f;
constexpr float kShackleInner = 0.13f;

// The tick of the check badge: two strokes through these points (fractions of the square).
constexpr engine::Vector2 kTickStart{0.29f, 0.51f};
constexpr engine::Vector2 kTickCorner{0.44f, 0.35f};
constexpr engine::Vector2 kTickEnd{0.72f, 0.66f};
constexpr float kTickHalfWidth = 0.055f;

float DistanceToSegment(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b) {
  const engine::Vector2 ab = b - a;
  const float t = std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
  return std::hypot(p.x - (a.x + ab.x * t), p.y - (a.y + ab.y * t));
}

// How much of a pixel lies inside the span [low, high] at coordinate `v` (in pixels).
float SpanCoverage(float v, float low, float high) { return std::min(Coverage(low - v, 0.0f), Coverage(v - high, 0.0f)); }

}  // namespace

std::shared_ptr<engine::Sprite> GeneratedSprites::CheckBadge(engine::Color color, const std::string& name) {
  const float size = static_cast<float>(kDiscPixels);
  auto texture = std::make_shared<engine::Texture>(kDiscPixels, kDiscPixels, name);
  texture->wrapMode = engine::TextureWrapMode::Clamp;
  const float centre = size * 0.5f;
  const float radius = centre - 1.0f;
  for (int y = 0; y < kDiscPixels; ++y) {
    for (int x = 0; x < kDiscPixels; ++x) {
      const engine::Vector2 p{(static_cast<float>(x) + 0.5f) / size, (static_cast<float>(y) + 0.5f) / size};
      const float stroke = std::min(DistanceToSegment(p, kTickStart, kTickCorner), DistanceToSegment(p, kTickCorner, kTickEnd));
      const float tick = Coverage(stroke * size, kTickHalfWidth * size);
      const float disc = Coverage(std::hypot(p.x * size - centre, p.y * size - centre), radius);
      engine::Color pixel{color.r + (1.0f - color.r) * tick, color.g + (1.0f - color.g) * tick,
                          color.b + (1.0f - color.b) * tick, color.a * disc};
      texture->SetPixel(x, y, pixel);
    }
  }
  return engine::Sprite::Create(texture, {0.5f, 0.5f}, engine::Sprite::kDefaultPixelsPerUnit, name);
}

std::shared_ptr<engine::Sprite> GeneratedSprites::Padlock(const std::string& name) {
  auto texture = std::make_shared<engine::Texture>(kDiscPixels, kDiscPixels, name);
  texture->wrapMode = engine::TextureWrapMode::Clamp;
  const float size = static_cast<float>(kDiscPixels);
  const float centreX = size * 0.5f;
  for (int y = 0; y < kDiscPixels; ++y) {
    for (int x = 0; x < kDiscPixels; ++x) {
      const float px = static_cast<float>(x) + 0.5f;
      const float py = static_cast<float>(y) + 0.5f;
      const float body = std::min(SpanCoverage(px, kLockBodyLeft * size, kLockBodyRight * size),
                                  SpanCoverage(py, kLockBodyBottom * size, kLockBodyTop * size));
      float shackle = 0.0f;
      if (py >= kLockBodyTop * size - kEdge) {
        const float d = std::hypot(px - centreX, py - kLockBodyTop * size);
        shackle = std::min(Coverage(d, kShackleOuter * size), 1.0f - Coverage(d, kShackleInner * size));
      }
      texture->SetPixel(x, y, {1.0f, 1.0f, 1.0f, std::max(body, shackle)});
    }
  }
  return engine::Sprite::Create(texture, {0.5f, 0.5f}, engine::Sprite::kDefaultPixelsPerUnit, name);
}

std::shared_ptr<engine::Sprite> GeneratedSprites::Disc(const std::string& name) {
  return DrawDisc(name, [](float) { return engine::Color::White(); });
}

std::shared_ptr<engine::Sprite> GeneratedSprites::Badge(engine::Color color, const std::string& name) {
  const engine::Color ring = palette::Lighter(color, kRingLightening);
  return DrawDisc(name, [color, ring](float t) { return t < kRingOuter && t > kRingInner ? ring : color; });
}

std::shared_ptr<engine::Sprite> GeneratedSprites::VerticalGradient(engine::Color top, engine::Color bottom,
                                                                   const std::string& name) {
  auto texture = std::make_shared<engine::Texture>(1, kGradientRows, name);
  texture->wrapMode = engine::TextureWrapMode::Clamp;
  // Neighbouring rows differ by less than one colour step: sampling the
  // nearest row shows no bands, and it stretches far faster in software.
  texture->filterMode = engine::FilterMode::Point;
  for (int y = 0; y < kGradientRows; ++y) {
    // Row 0 is the bottom edge.
    const float t = static_cast<float>(y) / static_cast<float>(kGradientRows - 1);
    texture->SetPixel(0, y, bottom + (top - bottom) * t);
  }
  return engine::Sprite::Create(texture, {0.5f, 0.5f}, engine::Sprite::kDefaultPixelsPerUnit, name);
}

}  // namespace quorvex
