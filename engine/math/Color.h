#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

// Squared-distance threshold below which two colours count as equal.
inline constexpr float kColorEqualityEpsilon = 9.9999994e-11f;

// A colour of four single-precision channels, each nominally 0..1.
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  // Colours are equal when the sum of the squared channel differences is tiny.
  constexpr bool operator==(const Color& o) const {
    const float dr = r - o.r, dg = g - o.g, db = b - o.b, da = a - o.a;
    return dr * dr + dg * dg + db * db + da * da < kColorEqualityEpsilon;
  }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  // Channel-wise product: a tint applied to a texel.
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }

  static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
};

// An 8-bit-per-channel colour, as stored in textures.
struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  constexpr bool operator==(const Color32&) const = default;

  // Float channel to byte: clamp to 0..1, scale by 255, round half to even.
  // NaN counts as 0 (converting it to an integer is undefined).
  static std::uint8_t ChannelToByte(float v) {
    const float c = v > 0.0f ? (v > 1.0f ? 1.0f : v) : 0.0f;
    return static_cast<std::uint8_t>(std::nearbyint(c * 255.0f));
  }
  static Color32 FromColor(const Color& c) {
    return {ChannelToByte(c.r), ChannelToByte(c.g), ChannelToByte(c.b), ChannelToByte(c.a)};
  }
  constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

}  // namespace engine
