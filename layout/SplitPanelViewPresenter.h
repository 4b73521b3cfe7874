#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace quorvex {

// Places two panels inside their parent by the screen's rounded aspect ratio:
// one above the other on portrait screens, side by side on landscape ones
// (the other way round with `inverse`), panel 1 taking its share of the
// parent. Runs when it starts and whenever its own layout rectangle changes
// size, and lays out again only when the rounded ratio has moved.
class SplitPanelViewPresenter : public engine::Component {
  ENGINE_COMPONENT(SplitPanelViewPresenter)

 public:
  // Panel 1's margins (lower-left and upper-right offsets) with adjustMargins.
  static constexpr engine::Vector2 kColumnsMarginMin{80.0f, 60.0f};
  static constexpr engine::Vector2 kColumnsMarginMax{-80.0f, -50.0f};
  static constexpr engine::Vector2 kRowsMarginMin{50.0f, 60.0f};
  static constexpr engine::Vector2 kRowsMarginMax{-50.0f, 0.0f};

  void Start() override;
  void OnRectTransformDimensionsChange() override;

  void UpdateLayout();
  // Panel 1 on the left `percent` of the parent, panel 2 on the rest.
  void AdjustInColumns(float percent);
  // Panel 1 on the top `percent` of the parent, panel 2 below it.
  void AdjustInRows(float percent);

  // Set by the scene: panel 1's share (0 to 1) per class of the rounded ratio.
  float panel1PercentPortrait = 0.5f;         // below 1.0
  float panel1PercentLandscapeMobile = 0.5f;  // 1.4 and above
  float panel1PercentLandscapeTablet = 0.5f;  // from 1.0 to below 1.4
  // Left in columns, top in rows.
  engine::Ref<engine::RectTransform> panel1;
  // Right in columns, bottom in rows; its offsets are never set.
  engine::Ref<engine::RectTransform> panel2;
  // Swaps columns and rows.
  bool inverse = false;
  // Also sets panel 1's margins; otherwise its offsets are left alone.
  bool adjustMargins = false;

 private:
  // The rounded ratio last laid out; 0 until the first layout.
  double prevAspectRatio = 0.0;
};

}  // namespace quorvex
