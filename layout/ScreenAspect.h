#pragma once

namespace quorvex {

// How the layout components read the screen's shape. They classify it in two
// ways on purpose: the canvas controller and the split panel use the ratio
// rounded to two decimals in double precision, the grid sizer and the
// camera-fit components the unrounded ratio in single precision.

// Width over height in double precision, times 100, rounded half up to a whole
// number, divided by 100: 0.5625 gives 0.56, 0.625 gives 0.63, 0.995 gives 1.0.
double RoundedAspectRatio(int width, int height);

// Width over height, both converted to single precision and divided in single precision.
float SingleAspectRatio(int width, int height);

// A rounded ratio counts as changed when it moved by more than this since it was last applied.
inline constexpr double kAspectRatioChangeThreshold = 0.001;

// True when `ratio` differs from `applied` by more than the threshold.
bool AspectRatioChanged(double ratio, double applied);

// The three classes of the rounded ratio: below 1.0, from 1.0 to below 1.4,
// 1.4 and above (strict comparisons in double precision).
enum class RoundedAspectClass { Portrait, LandscapeTablet, LandscapeMobile };
RoundedAspectClass ClassifyRoundedAspectRatio(double roundedRatio);

// The four aspect classes of the unrounded single-precision ratio: below 0.6f
// and below 1.0f compared in single precision, below 1.4 with the ratio
// widened to double (so 7 : 5, 1.39999998f, is still a landscape tablet).
enum class AspectClass { PortraitMobile, PortraitTablet, LandscapeTablet, LandscapeMobile };
AspectClass ClassifyAspectRatio(float ratio);

// False while the screen has no area (a window shrunk to nothing): the
// components then leave everything as it is instead of laying out with
// infinite or undefined ratios.
bool ScreenHasArea();

}  // namespace quorvex
