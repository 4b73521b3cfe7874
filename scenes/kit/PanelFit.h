#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "scenes/kit/KitMetrics.h"

namespace quorvex {

// Fits a panel to the screen: on the rectangle the panel stands in (an
// overlay over the whole canvas), it gives the panel its landscape or its
// portrait size, each side narrowed to this rectangle less a safe margin on
// both ends where the screen has no room for it, so that a panel never runs
// off a narrow phone. Portrait is a rounded aspect ratio below 1.0, as the
// canvas controller and the split panel class the screen. Runs when it
// starts, each time it is shown and whenever this rectangle changes size (a
// window resize, a phone turning).
class PanelFit : public engine::Component {
  ENGINE_COMPONENT(PanelFit)

 public:
  engine::Ref<engine::RectTransform> panel;
  engine::Vector2 landscapeSize;
  engine::Vector2 portraitSize;
  float margin = KitMetrics::kSafeMargin;

  void OnEnable() override;
  void Start() override;
  void OnRectTransformDimensionsChange() override;

  // The panel's size on a screen of the given shape, in a rectangle of `room`.
  engine::Vector2 SizeFor(bool portrait, engine::Vector2 room) const;
  void Fit();
};

}  // namespace quorvex
