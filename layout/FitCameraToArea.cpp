/*
 * Sets the main camera's orthographic size and position so that a world-space picture fits one
 * rectangle of the screen. Start and each physics step first take any size written from elsewhere
 * as the new minimum, then compute the fit; a change of the rectangle only computes the fit. The
 * size written last is remembered, which is how an outside size is told from its own.
 */
#include "layout/FitCameraToArea.h"

#include "engine/services/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "layout/ScreenAspect.h"

#include <algorithm>

namespace quorvex {

void FitCameraToArea::Start() {
  TakeLeastSize();
  Fit();
}

void FitCameraToArea::FixedUpdate() {
  TakeLeastSize();
  Fit();
}

void FitCameraToArea::OnRectTransformDimensionsChange() { Fit(); }

void FitCameraToArea::TakeLeastSize() {
  if (const engine::Camera* camera = engine::Camera::main(); camera != nullptr && camera->orthographicSize != sizeGiven_) {
    leastSize_ = camera->orthographicSize;
  }
}

void FitCameraToArea::Fit() {
  engine::Camera* camera = engine::Camera::main();
  const auto* area = dynamic_cast<const engine::RectTransform*>(&transform());
  if (camera == nullptr || area == nullptr || !ScreenHasArea()) return;
  const engine::Screen& screen = engine::Screen::Get();
  const auto corners = area->GetWorldCorners();
  const engine::Rect pixels = engine::Rect::MinMax(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
  // The negated comparisons turn away NaN sizes as well as empty ones.
  if (!(pixels.width > 0.0f) || !(pixels.height > 0.0f)) return;

  const float width = static_cast<float>(screen.width());
  const float height = static_cast<float>(screen.height());
  // World units per screen pixel: the least size's, or more where the picture asks for it.
  const float unitsPerPixel = std::max({(leastSize_ + leastSize_) / height, pictureSize.x / (pixels.width * fill),
                                        pictureSize.y / (pixels.height * fill)});
  // Orthographic size is half the view's height. With a least size of 5, a 1000-pixel-high screen
  // and a picture 9 units wide in 500 pixels at fill 0.9, the width asks for 9 / 450 = 0.02 units
  // per pixel against 0.01, so the size becomes 10.
  const float size = unitsPerPixel * height * 0.5f;
  camera->orthographicSize = size;
  sizeGiven_ = size;
  // The camera moves against the area's offset: an area centred 100 pixels right of the middle, at
  // 0.02 units per pixel, puts the camera at x = -2.
  const engine::Vector2 offset = engine::Vector2{width * 0.5f, height * 0.5f} - pixels.center();
  const engine::Vector3 position = camera->transform().position();
  camera->transform().SetPosition({offset.x * unitsPerPixel, offset.y * unitsPerPixel, position.z});
}

}  // namespace quorvex
