/*
 * Turns the screen's width and height into a ratio and sorts it into shape classes, once from a
 * rounded value and once from the raw one. The two can disagree near a boundary: 995 by 1000
 * rounds to 1.0, a landscape tablet, but unrounded it is a portrait tablet. The ratio functions
 * divide without a check, so ScreenHasArea has to be asked first.
 */
#include "layout/ScreenAspect.h"

#include "engine/services/Screen.h"

#include <cmath>

namespace quorvex {
namespace {

constexpr double kHundredths = 100.0;
constexpr double kRoundUpFrom = 0.5;
constexpr double kRoundedLandscapeFrom = 1.0;
constexpr double kRoundedMobileFrom = 1.4;
constexpr float kPortraitTabletFrom = 0.6f;
constexpr float kLandscapeFrom = 1.0f;
constexpr double kLandscapeMobileFrom = 1.4;

}  // namespace

double RoundedAspectRatio(int width, int height) {
  const double product = static_cast<double>(width) / static_cast<double>(height) * kHundredths;
  // For 1366 by 768 the product is about 177.86: the whole part 177 goes up to 178, giving 1.78.
  double whole = 0.0;
  const double fraction = std::modf(product, &whole);
  if (fraction >= kRoundUpFrom) whole += 1.0;
  return whole / kHundredths;
}

float SingleAspectRatio(int width, int height) { return static_cast<float>(width) / static_cast<float>(height); }

RoundedAspectClass ClassifyRoundedAspectRatio(double roundedRatio) {
  if (roundedRatio < kRoundedLandscapeFrom) return RoundedAspectClass::Portrait;
  if (roundedRatio < kRoundedMobileFrom) return RoundedAspectClass::LandscapeTablet;
  return RoundedAspectClass::LandscapeMobile;
}

AspectClass ClassifyAspectRatio(float ratio) {
  if (ratio < kPortraitTabletFrom) return AspectClass::PortraitMobile;
  if (ratio < kLandscapeFrom) return AspectClass::PortraitTablet;
  // Against 1.4f a 7 : 5 screen would compare equal and become LandscapeMobile.
  if (static_cast<double>(ratio) < kLandscapeMobileFrom) return AspectClass::LandscapeTablet;
  return AspectClass::LandscapeMobile;
}

bool AspectRatioChanged(double ratio, double applied) {
  // Written as a negation so that a NaN on either side counts as changed.
  return !(std::fabs(ratio - applied) <= kAspectRatioChangeThreshold);
}

bool ScreenHasArea() {
  const engine::Screen& screen = engine::Screen::Get();
  return screen.width() > 0 && screen.height() > 0;
}

}  // namespace quorvex
