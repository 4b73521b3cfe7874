#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "scenes/InterfaceFactory.h"
#include "scenes/kit/KitMetrics.h"

namespace quorvex {

// Where the parts of a game scene sit on a screen: a title bar across the
// top; in landscape the picture on the left two thirds and the panels in a
// column on the right, in portrait the picture above and the panels below,
// with the to-find bar under the title. Interface areas are placements on the
// scene's canvas (reference 1280 × 720, matched half by width and half by
// height); the picture's area also gives where the camera looks and how much
// it shows. Chosen from the screen's size when the scene is built.
struct GameSceneLayout {
  static constexpr engine::Vector2 kReferenceResolution = KitMetrics::kReferenceResolution;
  static constexpr float kMatchWidthOrHeight = KitMetrics::kMatchWidthOrHeight;
  static constexpr float kTitleBarHeight = 72.0f;
  static constexpr float kMargin = KitMetrics::kSafeMargin;
  static constexpr float kGap = 16.0f;
  static constexpr float kToFindHeight = 96.0f;
  // The picture's share of the width in landscape and of the height in portrait.
  static constexpr float kPictureShareLandscape = 2.0f / 3.0f;
  static constexpr float kPictureSharePortrait = 0.62f;
  // The picture fills at most this share of its area.
  static constexpr float kPictureFill = 0.9f;

  bool portrait = false;
  Placement titleBar;
  Placement toFind;
  // The panels' area: the start, score, controls and game-over panels.
  Placement side;
  // The picture's area in screen pixels (origin bottom-left).
  engine::Rect pictureArea;

  static GameSceneLayout For(int screenWidth, int screenHeight);

  // Screen pixels per canvas unit, as the canvas scaler sets it.
  static float CanvasScale(int screenWidth, int screenHeight);
  // A rectangle between two anchors of its parent, its corners `offsetMin`
  // and `offsetMax` from them.
  static Placement Between(engine::Vector2 anchorMin, engine::Vector2 anchorMax, engine::Vector2 offsetMin,
                           engine::Vector2 offsetMax);

  // A strip across the top of its parent: `fromTop` units below the top edge,
  // `height` tall, `inset` in from the left and right edges.
  static Placement Strip(float fromTop, float height, float inset = 0.0f);
  // Cell `index` of `count` equal cells side by side across its parent, `gap` apart.
  static Placement Cell(int index, int count, float gap);

  // The camera that shows a picture of `pictureSize` world units in the
  // picture's area, the world origin at the area's middle: its world position
  // and its orthographic size, never below `minimumSize`.
  struct CameraView {
    engine::Vector2 position;
    float orthographicSize = 0.0f;
  };
  CameraView CameraFor(engine::Vector2 pictureSize, float minimumSize, int screenWidth, int screenHeight) const;
};

}  // namespace quorvex
