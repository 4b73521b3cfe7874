#pragma once

#include "engine/math/Vector2.h"
#include "scenes/InterfaceFactory.h"
#include "scenes/kit/KitMetrics.h"

namespace quorvex {

// Where the parts of a game scene sit, on every shape of screen: a title bar
// across the top, and below it the picture's area and the panels' area, side
// by side in landscape (the picture on the left) and one above the other in
// portrait (the picture above). The split is the layout components' work
// (SplitPanelViewPresenter, at every change of the screen's shape); these are
// the shares and sizes the scene gives them, in canvas units at the
// 1280 × 720 reference, and the placements the builders share.
struct GameSceneLayout {
  GameSceneLayout() = delete;

  static constexpr engine::Vector2 kReferenceResolution = KitMetrics::kReferenceResolution;
  // Width-or-height match of the interface canvas per class of the screen's
  // shape: portrait screens and landscape tablets weigh both alike, landscape
  // phones fit the reference height, so the panels' column keeps its room.
  static constexpr float kMatchPortrait = 0.5f;
  static constexpr float kMatchLandscapeTablet = 0.5f;
  static constexpr float kMatchLandscapeMobile = 1.0f;

  // The picture's share of the area below the title bar: of its height in
  // portrait, of its width on landscape tablets and on landscape phones.
  static constexpr float kPictureSharePortrait = 0.55f;
  static constexpr float kPictureShareLandscapeTablet = 0.58f;
  static constexpr float kPictureShareLandscapeMobile = 0.62f;
  // The picture fills at most this share of its area.
  static constexpr float kPictureFill = 0.9f;

  static constexpr float kTitleBarHeight = 72.0f;
  static constexpr float kMargin = KitMetrics::kSafeMargin;
  static constexpr float kGap = 16.0f;
  static constexpr float kToFindHeight = 96.0f;
  // The to-find card's holder clips its slides; it reaches this far round the
  // card so that the card's shadow is not cut.
  static constexpr float kToFindShadowRoom = 16.0f;

  // A rectangle between two anchors of its parent, its corners `offsetMin`
  // and `offsetMax` from them.
  static Placement Between(engine::Vector2 anchorMin, engine::Vector2 anchorMax, engine::Vector2 offsetMin,
                           engine::Vector2 offsetMax);
  // A strip across the top of its parent: `fromTop` units below the top edge,
  // `height` tall, `inset` in from the left and right edges.
  static Placement Strip(float fromTop, float height, float inset = 0.0f);
  // A strip across the bottom of its parent, its lower edge `fromBottom` units up.
  static Placement BottomStrip(float fromBottom, float height, float inset = 0.0f);
  // Cell `index` of `count` equal cells side by side across its parent, `gap` apart.
  static Placement Cell(int index, int count, float gap);
};

}  // namespace quorvex
