#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "scenes/kit/KitMetrics.h"

#include <vector>

namespace quorvex {

// The pressed state of a chunky button: while a finger or the left mouse
// button holds the control on this object down, the face and what sits on it
// (movingParts) move down by `depth` onto the darker band below them, and
// come back up when it lets go, leaves for a drag, or the object is hidden.
class PressDepth : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
  ENGINE_COMPONENT(PressDepth)

 public:
  float depth = KitMetrics::kBandDepth;
  std::vector<engine::Ref<engine::RectTransform>> movingParts;

  bool isPressed() const { return pressed_; }

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnDisable() override;

 private:
  void SetPressed(bool pressed);

  bool pressed_ = false;
};

}  // namespace quorvex
