/*
 * Sets the panel's sizeDelta from the screen's shape and the room in this object's own rectangle.
 * All three engine callbacks lead to Fit, which finds the orientation and leaves the arithmetic to
 * SizeFor.
 */
#include "scenes/kit/PanelFit.h"

#include "engine/services/Screen.h"
#include "layout/ScreenAspect.h"

#include <algorithm>

namespace quorvex {

void PanelFit::OnEnable() { Fit(); }

void PanelFit::Start() { Fit(); }

void PanelFit::OnRectTransformDimensionsChange() { Fit(); }

engine::Vector2 PanelFit::SizeFor(bool portrait, engine::Vector2 room) const {
  const engine::Vector2 wanted = portrait ? portraitSize : landscapeSize;
  // With a margin of 20, a room 360 wide leaves 320, so a wanted width of 600 becomes 320 and one
  // of 300 stays. The inner max turns a room smaller than both margins into 0 instead of a
  // negative size.
  return {std::min(wanted.x, std::max(0.0f, room.x - 2.0f * margin)),
          std::min(wanted.y, std::max(0.0f, room.y - 2.0f * margin))};
}

void PanelFit::Fit() {
  engine::RectTransform* target = panel.Get();
  auto* own = dynamic_cast<engine::RectTransform*>(&transform());
  if (target == nullptr || own == nullptr || !ScreenHasArea()) return;
  const engine::Screen& screen = engine::Screen::Get();
  const bool portrait =
      ClassifyRoundedAspectRatio(RoundedAspectRatio(screen.width(), screen.height())) == RoundedAspectClass::Portrait;
  const engine::Vector2 size = SizeFor(portrait, own->rect().size());
  if (target->sizeDelta() != size) target->SetSizeDelta(size);
}

}  // namespace quorvex
