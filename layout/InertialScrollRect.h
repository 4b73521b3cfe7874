#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/ScrollRect.h"

namespace quorvex {

// A scroll view whose velocity, while the content is dragged, follows the
// drag's own movement: at once for a touch (any pointer but the left mouse
// button), eased towards it for the left mouse button. When the drag ends the
// base scroll view glides on from that velocity.
class InertialScrollRect : public engine::ScrollRect {
  ENGINE_COMPONENT(InertialScrollRect)

 public:
  // How fast a mouse drag's velocity eases towards the measured one: the
  // share of the way per second (all of it at 10 frames per second or fewer).
  static constexpr float kMouseVelocityResponse = 10.0f;

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void OnDisable() override;
  void OnDestroy() override;
  void Rebuild(engine::CanvasUpdate executing) override;
  void LateUpdate() override;

 private:
  bool _draggingByTouch = false;
  bool _isDragging = false;
  // The content's anchored position at the last sample.
  engine::Vector2 _prevPosition;
};

}  // namespace quorvex
