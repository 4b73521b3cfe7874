/*
 * Refits the object's local scale and position from the current camera view, leaving both
 * untouched while there is none.
 */
#include "layout/AdjustMaskToScreen.h"

#include "layout/CameraView.h"

namespace quorvex {

void AdjustMaskToScreen::FixedUpdate() {
  const auto view = CameraView::Current();
  if (!view) return;
  const float sx = view->orthographicSize * view->aspect * kScalePerUnit;
  const float sy = view->orthographicSize * kScalePerUnit;
  engine::Transform& own = transform();
  own.SetLocalScale({sx, sy, 1.0f});
  // With orthographic size 5 and aspect 2 the scale is (2000, 1000), and a slider value of 50 puts
  // x at 1000.
  own.SetLocalPosition({sx * sliderMask->value() / kPercent, 0.0f, 0.0f});
}

}  // namespace quorvex
