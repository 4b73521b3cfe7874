/*
 * Takes a snapshot of the main camera and the screen; it does not follow later changes, so callers
 * ask again when they need current values.
 */
#include "layout/CameraView.h"

#include "engine/services/Screen.h"
#include "engine/world/Camera.h"
#include "layout/ScreenAspect.h"

namespace quorvex {

std::optional<CameraView> CameraView::Current() {
  const engine::Camera* camera = engine::Camera::main();
  // The area test comes before the ratio, which divides by the screen's height.
  if (camera == nullptr || !ScreenHasArea()) return std::nullopt;
  const engine::Screen& screen = engine::Screen::Get();
  return CameraView{camera->orthographicSize, SingleAspectRatio(screen.width(), screen.height())};
}

}  // namespace quorvex
