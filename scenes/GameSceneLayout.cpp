#include "scenes/GameSceneLayout.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace quorvex {

using engine::Vector2;

float GameSceneLayout::CanvasScale(int screenWidth, int screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return 1.0f;
  const float logWidth = std::log2(static_cast<float>(screenWidth) / kReferenceResolution.x);
  const float logHeight = std::log2(static_cast<float>(screenHeight) / kReferenceResolution.y);
  return std::exp2(engine::Mathf::Lerp(logWidth, logHeight, kMatchWidthOrHeight));
}

Placement GameSceneLayout::Between(Vector2 anchorMin, Vector2 anchorMax, Vector2 offsetMin, Vector2 offsetMax) {
  const Vector2 size = offsetMax - offsetMin;
  return {anchorMin, anchorMax, {0.5f, 0.5f}, offsetMin + size * 0.5f, size};
}

Placement GameSceneLayout::Strip(float fromTop, float height, float inset) {
  return {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -fromTop}, {-2.0f * inset, height}};
}

Placement GameSceneLayout::Cell(int index, int count, float gap) {
  const float share = 1.0f / static_cast<float>(count);
  const float half = gap * 0.5f;
  const float left = index == 0 ? 0.0f : half;
  const float right = index == count - 1 ? 0.0f : half;
  return Between({share * static_cast<float>(index), 0.0f}, {share * static_cast<float>(index + 1), 1.0f}, {left, 0.0f},
                 {-right, 0.0f});
}

GameSceneLayout GameSceneLayout::For(int screenWidth, int screenHeight) {
  GameSceneLayout layout;
  layout.portrait = screenHeight > screenWidth;
  const float top = kTitleBarHeight;
  layout.titleBar = {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, kTitleBarHeight}};

  // Picture area in canvas units of the anchors and offsets below, turned into pixels at the end.
  Vector2 pictureAnchorMax;
  Vector2 pictureOffsetMax;
  Vector2 pictureAnchorMin;
  if (layout.portrait) {
    const float share = 1.0f - kPictureSharePortrait;
    layout.toFind = Between({0.0f, 1.0f}, {1.0f, 1.0f}, {kMargin, -(top + kGap + kToFindHeight)}, {-kMargin, -(top + kGap)});
    layout.side = Between({0.0f, 0.0f}, {1.0f, share}, {kMargin, kMargin}, {-kMargin, -kGap});
    pictureAnchorMin = {0.0f, share};
    pictureAnchorMax = {1.0f, 1.0f};
    pictureOffsetMax = {0.0f, -(top + kGap + kToFindHeight)};
  } else {
    const float share = kPictureShareLandscape;
    layout.toFind = Between({share, 1.0f}, {1.0f, 1.0f}, {0.0f, -(top + kMargin + kToFindHeight)}, {-kMargin, -(top + kMargin)});
    layout.side = Between({share, 0.0f}, {1.0f, 1.0f}, {0.0f, kMargin}, {-kMargin, -(top + kMargin + kToFindHeight + kGap)});
    pictureAnchorMin = {0.0f, 0.0f};
    pictureAnchorMax = {share, 1.0f};
    pictureOffsetMax = {-kMargin, -top};
  }

  const float scale = CanvasScale(screenWidth, screenHeight);
  const float width = static_cast<float>(screenWidth);
  const float height = static_cast<float>(screenHeight);
  layout.pictureArea = engine::Rect::MinMax(pictureAnchorMin.x * width, pictureAnchorMin.y * height,
                                            pictureAnchorMax.x * width + pictureOffsetMax.x * scale,
                                            pictureAnchorMax.y * height + pictureOffsetMax.y * scale);
  return layout;
}

GameSceneLayout::CameraView GameSceneLayout::CameraFor(Vector2 pictureSize, float minimumSize, int screenWidth,
                                                       int screenHeight) const {
  CameraView view;
  const float height = static_cast<float>(std::max(screenHeight, 1));
  const float width = static_cast<float>(std::max(screenWidth, 1));
  // World units per pixel that fit the picture into its area.
  const float fitX = pictureArea.width > 0.0f ? pictureSize.x / (pictureArea.width * kPictureFill) : 0.0f;
  const float fitY = pictureArea.height > 0.0f ? pictureSize.y / (pictureArea.height * kPictureFill) : 0.0f;
  const float unitsPerPixel = std::max({fitX, fitY, (minimumSize + minimumSize) / height});
  view.orthographicSize = unitsPerPixel * height * 0.5f;
  // The area's middle shows the world origin: the camera sits off it by the
  // area's offset from the screen's middle.
  const Vector2 offset = Vector2{width * 0.5f, height * 0.5f} - pictureArea.center();
  view.position = offset * unitsPerPixel;
  return view;
}

}  // namespace quorvex
