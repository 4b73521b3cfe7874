/*
 * Compares the screen's rounded aspect ratio with the last one applied and, when it has moved,
 * picks a match value by class and writes it to the canvas scaler.
 */
#include "layout/CanvasScaler_Controller.h"

#include "engine/services/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "layout/ScreenAspect.h"

#include <stdexcept>

namespace quorvex {

void CanvasScaler_Controller::Update() {
  if (!ScreenHasArea()) return;
  const engine::Screen& screen = engine::Screen::Get();
  const double ratio = RoundedAspectRatio(screen.width(), screen.height());
  if (!AspectRatioChanged(ratio, prevAspectRatio)) return;

  // Preset to the landscape phone value, which the empty case in the switch leaves standing.
  float match = aspectRationLandscapeMobile;
  switch (ClassifyRoundedAspectRatio(ratio)) {
    case RoundedAspectClass::Portrait: match = aspectRatioPortrait; break;
    case RoundedAspectClass::LandscapeTablet: match = aspectRatioLandscapeTablet; break;
    case RoundedAspectClass::LandscapeMobile: break;
  }
  auto* scaler = GetComponent<engine::CanvasScaler>();
  if (scaler == nullptr) throw std::logic_error("CanvasScaler_Controller needs a CanvasScaler on its object");
  // Stored after the scaler has been found, so an update that throws does not count as applied and
  // the next one tries again.
  prevAspectRatio = ratio;
  scaler->matchWidthOrHeight = match;
}

}  // namespace quorvex
