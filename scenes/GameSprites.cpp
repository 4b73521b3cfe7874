/*
 * Draws small shapes from formulas instead of picture files. Each public method describes its
 * shape as a function from a point of the unit square, y rising upwards, to a colour; Draw samples
 * that function on a grid inside every pixel and averages the samples into a texture wrapped in a
 * sprite. Nothing is cached, so every call draws anew: a 64 × 64 sprite costs 65,536 evaluations
 * of its shape.
 */
#include "scenes/GameSprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

namespace quorvex {
namespace {

using engine::Color;

// Samples per pixel along each axis, for smooth edges.
constexpr int kSamples = 4;
constexpr float kRimDarkening = 0.8f;

// A shape in the unit square: which colour covers the point, if any (alpha 0: nothing).
using Shape = std::function<Color(float x, float y)>;

// Shapes see x across 0..1 of the width and y across 0..1 of the height.
std::shared_ptr<engine::Sprite> Draw(int width, int height, float pixelsPerUnit, const std::string& name, const Shape& shape) {
  auto texture = std::make_shared<engine::Texture>(width, height, name);
  const float stepX = 1.0f / static_cast<float>(width * kSamples);
  const float stepY = 1.0f / static_cast<float>(height * kSamples);
  for (int py = 0; py < height; ++py) {
    for (int px = 0; px < width; ++px) {
      Color sum;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          // The half step puts samples at the centres of their sub-cells: in a texture 4 pixels
          // wide the first x is 0.5 / 16 = 0.03125.
          const float x = (static_cast<float>(px * kSamples + sx) + 0.5f) * stepX;
          const float y = (static_cast<float>(py * kSamples + sy) + 0.5f) * stepY;
          const Color c = shape(x, y);
          // Colours are weighted by alpha so that transparent samples do not darken the edge. With
          // 8 of 16 samples white and the rest clear, the pixel comes out pure white at alpha 0.5,
          // not grey.
          sum = sum + Color{c.r * c.a, c.g * c.a, c.b * c.a, c.a};
        }
      }
      const float alpha = sum.a / (kSamples * kSamples);
      // A pixel that no sample covers has no colour to average, and dividing by its zero alpha
      // must be avoided.
      const Color pixel = sum.a > 0.0f ? Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, alpha} : Color::Clear();
      texture->SetPixel(px, py, pixel);
    }
  }
  return engine::Sprite::Create(texture, {0.5f, 0.5f}, pixelsPerUnit, name);
}

std::shared_ptr<engine::Sprite> Draw(int pixels, float pixelsPerUnit, const std::string& name, const Shape& shape) {
  return Draw(pixels, pixels, pixelsPerUnit, name, shape);
}

float Distance(float x, float y, float cx, float cy) { return std::hypot(x - cx, y - cy); }

// Distance from (x, y) to the segment from (ax, ay) to (bx, by).
float SegmentDistance(float x, float y, float ax, float ay, float bx, float by) {
  const float dx = bx - ax;
  const float dy = by - ay;
  // t is the closest point's position along the segment, clamped so that points past an end
  // measure to that end. For (0, 0) to (1, 0) and the point (2, 1), t drops from 2 to 1 and the
  // distance is about 1.41. The two ends must differ, or the division is by zero.
  const float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return Distance(x, y, ax + t * dx, ay + t * dy);
}

// Whether (x, y) lies inside the polygon (even-odd rule).
template <std::size_t N>
bool InsidePolygon(float x, float y, const std::array<std::array<float, 2>, N>& points) {
  bool inside = false;
  // j trails i by one and starts at the last point, which closes the outline.
  for (std::size_t i = 0, j = N - 1; i < N; j = i++) {
    const auto& a = points[i];
    const auto& b = points[j];
    // Counts the edges crossed by a ray going right from the point; an odd count means inside. A
    // horizontal edge fails the first test, so the division never sees equal heights.
    if ((a[1] > y) != (b[1] > y) && x < (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]) + a[0]) inside = !inside;
  }
  return inside;
}

Color Darker(Color c) { return {c.r * kRimDarkening, c.g * kRimDarkening, c.b * kRimDarkening, c.a}; }

}  // namespace

std::shared_ptr<engine::Sprite> GameSprites::Dot(int pixels, float pixelsPerUnit) {
  return Draw(pixels, pixelsPerUnit, "dot",
              [](float x, float y) { return Distance(x, y, 0.5f, 0.5f) <= 0.5f ? Color::White() : Color::Clear(); });
}

std::shared_ptr<engine::Sprite> GameSprites::RimmedDot(int pixels, float pixelsPerUnit, float rimShare, Color rim) {
  // The radius of the white part: a rimShare of 0.2 gives 0.4, leaving the rim from 0.4 to 0.5.
  const float inner = 0.5f * (1.0f - rimShare);
  return Draw(pixels, pixelsPerUnit, "rimmed-dot", [inner, rim](float x, float y) {
    const float d = Distance(x, y, 0.5f, 0.5f);
    if (d > 0.5f) return Color::Clear();
    return d > inner ? rim : Color::White();
  });
}

std::shared_ptr<engine::Sprite> GameSprites::Solid() {
  constexpr int kPixels = 4;
  // As many pixels per unit as pixels across makes the sprite one unit wide.
  return Draw(kPixels, static_cast<float>(kPixels), "solid", [](float, float) { return Color::White(); });
}

std::shared_ptr<engine::Sprite> GameSprites::Ring(int pixels, float pixelsPerUnit, float thickness) {
  // A thickness of 0.2 leaves a hole of radius 0.4; a thickness of 1 closes it to a full disc.
  const float inner = 0.5f * (1.0f - thickness);
  return Draw(pixels, pixelsPerUnit, "ring", [inner](float x, float y) {
    const float d = Distance(x, y, 0.5f, 0.5f);
    return d <= 0.5f && d >= inner ? Color::White() : Color::Clear();
  });
}

std::shared_ptr<engine::Sprite> GameSprites::Cross(int pixels, float pixelsPerUnit) {
  constexpr float kInset = 0.18f;
  constexpr float kHalfWidth = 0.09f;
  return Draw(pixels, pixelsPerUnit, "cross", [](float x, float y) {
    // Taking the nearer of the two diagonals merges the strokes without a seam. Measuring to
    // segments rounds their ends, which reach 0.18 - 0.09 = 0.09 from the sprite's edges.
    const float d = std::min(SegmentDistance(x, y, kInset, kInset, 1.0f - kInset, 1.0f - kInset),
                             SegmentDistance(x, y, kInset, 1.0f - kInset, 1.0f - kInset, kInset));
    return d <= kHalfWidth ? Color::White() : Color::Clear();
  });
}

std::shared_ptr<engine::Sprite> GameSprites::Star(int pixels, Color fill) {
  constexpr float kOuter = 0.48f;
  constexpr float kInner = 0.2f;
  constexpr float kRim = 0.035f;
  std::array<std::array<float, 2>, 10> points{};
  for (std::size_t i = 0; i < points.size(); ++i) {
    // Ten points 36 degrees apart, starting straight up and alternating outer and inner radius.
    // The first lands at (0.5, 1.0), exactly on the top edge, so a larger kOuter or a higher
    // centre would cut the tip off.
    const float angle = std::numbers::pi_v<float> * (0.5f + static_cast<float>(i) / 5.0f);
    const float radius = i % 2 == 0 ? kOuter : kInner;
    points[i] = {0.5f + radius * std::cos(angle), 0.52f + radius * std::sin(angle)};
  }
  const Color rim = Darker(fill);
  return Draw(pixels, static_cast<float>(pixels), "star", [points, fill, rim](float x, float y) {
    if (!InsidePolygon(x, y, points)) return Color::Clear();
    float edge = 1.0f;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      // The distance to the nearest edge decides the rim. Points outside are already gone, so the
      // rim grows inwards and leaves the star's size unchanged.
      edge = std::min(edge, SegmentDistance(x, y, points[i][0], points[i][1], points[j][0], points[j][1]));
    }
    return edge < kRim ? rim : fill;
  });
}

std::shared_ptr<engine::Sprite> GameSprites::Person(int pixels, Color color, bool fromTheBack) {
  constexpr float kHeadY = 0.7f;
  constexpr float kHeadRadius = 0.19f;
  constexpr float kEyeRadius = 0.032f;
  constexpr float kEyeOffsetX = 0.07f;
  constexpr float kEyeY = 0.72f;
  constexpr float kBodyTop = 0.46f;
  constexpr float kBodyHalfWidth = 0.32f;
  constexpr float kBodyCorner = 0.16f;
  // Darkening twice leaves 0.8 × 0.8 = 0.64 of each colour channel, with alpha unchanged.
  const Color hair = Darker(Darker(color));
  return Draw(pixels, static_cast<float>(pixels), fromTheBack ? "person-back" : "person-front",
              [color, hair, fromTheBack](float x, float y) {
                if (Distance(x, y, 0.5f, kHeadY) <= kHeadRadius) {
                  // From the back, hair covers the head above y = 0.64; the part below, down to
                  // 0.51, keeps the body's colour as a neck.
                  if (fromTheBack) return y > kHeadY - 0.06f ? hair : color;
                  const bool eye = Distance(x, y, 0.5f - kEyeOffsetX, kEyeY) <= kEyeRadius ||
                                   Distance(x, y, 0.5f + kEyeOffsetX, kEyeY) <= kEyeRadius;
                  return eye ? Color::White() : color;
                }
                // Shoulders: a box with rounded upper corners, cut at the bottom edge.
                if (y > kBodyTop || y < 0.06f || std::fabs(x - 0.5f) > kBodyHalfWidth) return Color::Clear();
                // The point is pulled to the nearest spot of an inner box, x from 0.34 to 0.66 and
                // y up to 0.3, and kept if within the corner radius. The corner (0.18, 0.46) is
                // about 0.23 from (0.34, 0.3), so it is clear; below y = 0.3 the sides are
                // straight.
                const float cx = std::clamp(x, 0.5f - kBodyHalfWidth + kBodyCorner, 0.5f + kBodyHalfWidth - kBodyCorner);
                const float cy = std::min(y, kBodyTop - kBodyCorner);
                return Distance(x, y, cx, cy) <= kBodyCorner ? color : Color::Clear();
              });
}

std::shared_ptr<engine::Sprite> GameSprites::RoundedBox(int width, int height, Color fill, float radius) {
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  // Limits the radius to half the shorter side: a 40 × 20 box asked for 50 gets 10 and becomes a
  // pill. This also keeps the lower bounds of the clamps below from passing the upper ones.
  const float r = std::min({radius, w * 0.5f, h * 0.5f});
  // With the height as pixels per unit, the box is one unit tall and w / h units wide.
  return Draw(width, height, h, "rounded-box", [fill, w, h, r](float x, float y) {
    // In pixels, so that the corners stay round whatever the box's shape.
    const float px = x * w;
    const float py = y * h;
    const float cx = std::clamp(px, r, w - r);
    const float cy = std::clamp(py, r, h - r);
    return Distance(px, py, cx, cy) <= r ? fill : Color::Clear();
  });
}

}  // namespace quorvex
