#pragma once

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// The arithmetic a value tween needs of the kinds of values it drives:
// interpolation (not clamped, so overshooting eases overshoot) and rounding
// of every component to a whole number for snapping (halves to even).

inline float TweenLerp(float from, float to, float t) { return Mathf::LerpUnclamped(from, to, t); }
inline Vector2 TweenLerp(Vector2 from, Vector2 to, float t) { return {TweenLerp(from.x, to.x, t), TweenLerp(from.y, to.y, t)}; }
inline Vector3 TweenLerp(Vector3 from, Vector3 to, float t) {
  return {TweenLerp(from.x, to.x, t), TweenLerp(from.y, to.y, t), TweenLerp(from.z, to.z, t)};
}
inline Color TweenLerp(Color from, Color to, float t) {
  return {TweenLerp(from.r, to.r, t), TweenLerp(from.g, to.g, t), TweenLerp(from.b, to.b, t),
          TweenLerp(from.a, to.a, t)};
}

inline float TweenSnap(float value) { return Mathf::Round(value); }
inline Vector2 TweenSnap(Vector2 value) { return {TweenSnap(value.x), TweenSnap(value.y)}; }
inline Vector3 TweenSnap(Vector3 value) { return {TweenSnap(value.x), TweenSnap(value.y), TweenSnap(value.z)}; }
inline Color TweenSnap(Color value) {
  return {TweenSnap(value.r), TweenSnap(value.g), TweenSnap(value.b), TweenSnap(value.a)};
}

}  // namespace engine
