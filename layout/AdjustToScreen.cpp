/*
 * Resizes the rectangle that Start looked up, and skips the step while there is no camera view.
 */
#include "layout/AdjustToScreen.h"

#include "layout/CameraView.h"

namespace quorvex {

void AdjustToScreen::Start() { rect = GetComponent<engine::RectTransform>(); }

void AdjustToScreen::FixedUpdate() {
  const auto view = CameraView::Current();
  if (!view) return;
  const float o = view->orthographicSize;
  // Orthographic size 5 with aspect 1.5 gives 15 by 10.
  rect->SetSizeDelta({o * view->aspect * 2.0f, o + o});
}

}  // namespace quorvex
