#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "scenes/kit/KitMetrics.h"

namespace quorvex {

// Each time its object is shown, the panel slides up by `distance` into its
// place and fades in through the CanvasGroup on its object, over `seconds`
// of unscaled time with an ease-out. A layout component that places the
// panel meanwhile wins: the slide goes on from where it put the panel.
class PanelEntrance : public engine::Component {
  ENGINE_COMPONENT(PanelEntrance)

 public:
  float distance = KitMetrics::kEntranceDistance;
  float seconds = KitMetrics::kEntranceSeconds;

  bool isEntering() const { return entering_; }

  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  // Places the panel `progress` (0..1, eased) of the way in.
  void Apply(float progress);
  void Finish();

  bool entering_ = false;
  float elapsed_ = 0.0f;
  // The offset last written below the panel's place, and the position written with it.
  float appliedOffset_ = 0.0f;
  engine::Vector2 writtenPosition_;
};

}  // namespace quorvex
