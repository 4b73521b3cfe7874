#pragma once

#include <cmath>
#include <cstdint>

namespace engine::Mathf {

// Float helpers with the engine's exact single-precision semantics.

inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// A whole float as an int: values beyond the int range give its nearest end,
// NaN gives 0 (a plain conversion of either is undefined).
inline int SaturateToInt(float whole) {
  constexpr float kIntRangeEnd = 2147483648.0f;  // 2^31, the first float above the int range
  if (std::isnan(whole)) return 0;
  if (whole >= kIntRangeEnd) return INT32_MAX;
  if (whole < -kIntRangeEnd) return INT32_MIN;
  return static_cast<int>(whole);
}
// Largest integer not above v (towards minus infinity, not towards zero).
inline int FloorToInt(float v) { return SaturateToInt(std::floor(v)); }
inline int CeilToInt(float v) { return SaturateToInt(std::ceil(v)); }
// Nearest integer, halves to the even neighbour.
inline float Round(float v) { return std::nearbyint(v); }
inline int RoundToInt(float v) { return SaturateToInt(std::nearbyint(v)); }
// Nearest integer, halves away from zero.
inline double RoundAwayFromZero(double v) { return std::round(v); }
inline bool Approximately(float a, float b) {
  const float scale = std::fmax(std::fabs(a), std::fabs(b));
  return std::fabs(b - a) < std::fmax(1e-6f * scale, 1.1920929e-7f * 8.0f);
}

}  // namespace engine::Mathf
