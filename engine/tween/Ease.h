#pragma once

namespace engine {

// Easing curves: each maps the elapsed fraction of a tween (0..1) to the
// fraction of the way from its start value to its end value. The Back curves
// overshoot, so their values leave 0..1 for a while.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
};

// The curve a tween uses unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased fraction at `t`; `t` is clamped to 0..1, so 0 gives 0 and 1 gives 1.
float EaseValue(Ease ease, float t);

}  // namespace engine
