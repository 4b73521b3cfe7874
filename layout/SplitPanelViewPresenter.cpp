/*
 * Splits a parent between two panels by moving their anchors, choosing columns or rows from the
 * screen's shape. Start and size changes both lead to UpdateLayout, which stops early unless the
 * rounded ratio differs from the one last laid out. Changing a share or `inverse` at run time
 * therefore shows only after the ratio next moves.
 */
#include "layout/SplitPanelViewPresenter.h"

#include "engine/services/Screen.h"
#include "layout/ScreenAspect.h"

namespace quorvex {

void SplitPanelViewPresenter::Start() { UpdateLayout(); }

void SplitPanelViewPresenter::OnRectTransformDimensionsChange() { UpdateLayout(); }

void SplitPanelViewPresenter::UpdateLayout() {
  if (!ScreenHasArea()) return;
  const engine::Screen& screen = engine::Screen::Get();
  const double ratio = RoundedAspectRatio(screen.width(), screen.height());
  // The stored ratio starts at 0, so the first call gets through for a ratio that rounds to 0.01
  // or more.
  if (!AspectRatioChanged(ratio, prevAspectRatio)) return;

  const RoundedAspectClass aspect = ClassifyRoundedAspectRatio(ratio);
  if (aspect == RoundedAspectClass::Portrait) {
    if (inverse) {
      AdjustInColumns(panel1PercentPortrait);
    } else {
      AdjustInRows(panel1PercentPortrait);
    }
  } else {
    const float percent =
        aspect == RoundedAspectClass::LandscapeTablet ? panel1PercentLandscapeTablet : panel1PercentLandscapeMobile;
    if (inverse) {
      AdjustInRows(percent);
    } else {
      AdjustInColumns(percent);
    }
  }
  prevAspectRatio = ratio;
}

void SplitPanelViewPresenter::AdjustInColumns(float percent) {
  // Anchors are fractions of the parent: a share of 0.3 gives panel 1 x from 0 to 0.3 and panel 2
  // the span from 0.3 to 1.
  panel1->SetAnchorMin({0.0f, 0.0f});
  panel1->SetAnchorMax({percent, 1.0f});
  panel2->SetAnchorMin({percent, 0.0f});
  panel2->SetAnchorMax({1.0f, 1.0f});
  if (adjustMargins) {
    panel1->SetOffsetMin(kColumnsMarginMin);
    panel1->SetOffsetMax(kColumnsMarginMax);
  }
}

void SplitPanelViewPresenter::AdjustInRows(float percent) {
  // Anchor y grows upwards, so a top share of 0.3 runs from 0.7 to 1.
  panel1->SetAnchorMin({0.0f, 1.0f - percent});
  panel1->SetAnchorMax({1.0f, 1.0f});
  panel2->SetAnchorMin({0.0f, 0.0f});
  panel2->SetAnchorMax({1.0f, 1.0f - percent});
  if (adjustMargins) {
    // Offsets count from the anchors, so they must be read together with the anchors set above.
    panel1->SetOffsetMin(kRowsMarginMin);
    panel1->SetOffsetMax(kRowsMarginMax);
  }
}

}  // namespace quorvex
