#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventHandlers.h"
#include "scenes/kit/KitMetrics.h"

namespace quorvex {

// A tapped control pops: its object grows to `peakScale` and settles back to
// the scale it had, over `seconds` of unscaled time (so it pops in a paused
// game too). A hidden object stops popping and gets its scale back.
class ClickPop : public engine::Component, public engine::IPointerClickHandler {
  ENGINE_COMPONENT(ClickPop)

 public:
  float peakScale = KitMetrics::kPopScale;
  float seconds = KitMetrics::kPopSeconds;

  bool isPopping() const { return popping_; }
  // Starts the pop (again from its beginning when one is under way).
  void Pop();

  void OnPointerClick(engine::PointerEventData& eventData) override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void Settle();

  bool popping_ = false;
  float elapsed_ = 0.0f;
  engine::Vector3 restScale_{1.0f, 1.0f, 1.0f};
};

}  // namespace quorvex
