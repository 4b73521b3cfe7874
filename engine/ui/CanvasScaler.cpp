/*
 * Works out a scale factor from the screen size and hands it to the overlay canvas on the same
 * object, or puts back 1 when disabled.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/math/Mathf.h"
#include "engine/services/Screen.h"
#include "engine/ui/Canvas.h"

#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor(int screenWidth, int screenHeight) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  // The negated tests catch NaN as well; the logarithms below need ratios above 0.
  if (screenWidth <= 0 || screenHeight <= 0 || !(referenceResolution.x > 0.0f) || !(referenceResolution.y > 0.0f)) {
    return 1.0f;
  }
  const float logWidth = std::log2(static_cast<float>(screenWidth) / referenceResolution.x);
  const float logHeight = std::log2(static_cast<float>(screenHeight) / referenceResolution.y);
  // Blending logarithms lets opposite ratios cancel: a 1600 x 300 screen against 800 x 600 gives 1
  // and -1, which at a match of 0.5 average to 0, a factor of 1.
  return std::exp2(Mathf::Lerp(logWidth, logHeight, matchWidthOrHeight));
}

void CanvasScaler::Apply() {
  Canvas* canvas = GetComponent<Canvas>();
  if (canvas == nullptr || canvas->renderMode != RenderMode::ScreenSpaceOverlay) return;
  const Screen& screen = Screen::Get();
  canvas->SetScaleFactor(ComputeScaleFactor(screen.width(), screen.height()));
}

void CanvasScaler::OnEnable() { Apply(); }

void CanvasScaler::OnDisable() {
  if (Canvas* canvas = GetComponent<Canvas>(); canvas != nullptr && canvas->renderMode == RenderMode::ScreenSpaceOverlay) {
    canvas->SetScaleFactor(1.0f);
  }
}

}  // namespace engine
