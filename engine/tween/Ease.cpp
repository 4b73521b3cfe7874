/*
 * Computes easing curves from a few "in" shapes; OutOf and InOutOf derive most of the others by
 * mirroring and halving, and some have a direct formula. EaseValue clamps the time first, then
 * picks the curve.
 */
#include "engine/tween/Ease.h"

#include "engine/math/Mathf.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kHalfPi = std::numbers::pi_v<float> * 0.5f;
constexpr float kPi = std::numbers::pi_v<float>;
// How far the Back curves pull past their ends.
constexpr float kBackOvershoot = 1.70158f;
// InOutOf halves each curve, so a larger overshoot is needed to keep the dip at about 0.1, as in
// InBack.
constexpr float kInOutBackOvershoot = kBackOvershoot * 1.525f;

// Turns the curve by half a turn: OutOf(InCubic, 0.5) is 1 - 0.125 = 0.875.
float OutOf(float (*in)(float), float t) { return 1.0f - in(1.0f - t); }
float InOutOf(float (*in)(float), float t) {
  // With InQuad, t = 0.25 gives 0.5 * 0.5 * 0.5 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
  return t < 0.5f ? in(t * 2.0f) * 0.5f : 1.0f - in((1.0f - t) * 2.0f) * 0.5f;
}

float InSine(float t) { return 1.0f - std::cos(t * kHalfPi); }
float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
// Negative until t reaches about 0.63: at 0.5 it is about -0.088.
float InBack(float t) { return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot); }
float InBackForInOut(float t) { return t * t * ((kInOutBackOvershoot + 1.0f) * t - kInOutBackOvershoot); }

}  // namespace

float EaseValue(Ease ease, float t) {
  t = Mathf::Clamp01(t);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return InSine(t);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);
    case Ease::InQuad: return InQuad(t);
    case Ease::OutQuad: return t * (2.0f - t);
    case Ease::InOutQuad: return InOutOf(InQuad, t);
    case Ease::InCubic: return InCubic(t);
    case Ease::OutCubic: return OutOf(InCubic, t);
    case Ease::InOutCubic: return InOutOf(InCubic, t);
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return OutOf(InBack, t);
    case Ease::InOutBack: return InOutOf(InBackForInOut, t);
  }
  return t;
}

}  // namespace engine
