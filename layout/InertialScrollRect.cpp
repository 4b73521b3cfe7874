/*
 * Measures how fast the content moves between samples and, during a drag, writes that into the
 * base scroll view's velocity. The drag handlers set the flags that decide whether and how this
 * happens, while late updates and post-layout rebuilds refresh the stored position. Each override
 * runs the base's version first.
 */
#include "layout/InertialScrollRect.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace quorvex {

void InertialScrollRect::OnBeginDrag(engine::PointerEventData& eventData) {
  ScrollRect::OnBeginDrag(eventData);
  _isDragging = true;
  _draggingByTouch = eventData.pointerId != engine::kPointerIdMouseLeft;
}

void InertialScrollRect::OnEndDrag(engine::PointerEventData& eventData) {
  ScrollRect::OnEndDrag(eventData);
  _isDragging = false;
}

void InertialScrollRect::OnDisable() {
  ScrollRect::OnDisable();
  // Without this, a view disabled in mid-drag could come back still counting as dragged.
  _isDragging = false;
}

void InertialScrollRect::OnDestroy() {
  ScrollRect::OnDestroy();
  StopAllRoutines();
}

void InertialScrollRect::Rebuild(engine::CanvasUpdate executing) {
  ScrollRect::Rebuild(executing);
  if (executing != engine::CanvasUpdate::PostLayout) return;
  // Taking the position after layout as the new sample keeps a jump made by layout out of the next
  // measured velocity.
  if (const engine::RectTransform* moved = content.Get()) _prevPosition = moved->anchoredPosition();
}

void InertialScrollRect::LateUpdate() {
  ScrollRect::LateUpdate();
  const engine::RectTransform* moved = content.Get();
  if (moved == nullptr) return;
  const engine::Vector2 position = moved->anchoredPosition();
  const float deltaTime = engine::Time::Get().unscaledDeltaTime();
  if (deltaTime > 0.0f && _isDragging && inertia) {
    const engine::Vector2 measured = (position - _prevPosition) / deltaTime;
    if (_draggingByTouch) {
      SetVelocity(measured);
    } else {
      // A 0.02 s frame covers 0.2 of the gap, so 0 eases to 100 when 500 is measured. The clamp
      // prevents overshoot on frames longer than 0.1 s.
      const float t = engine::Mathf::Clamp01(deltaTime * kMouseVelocityResponse);
      const engine::Vector2 current = velocity();
      SetVelocity(current + (measured - current) * t);
    }
  }
  // Sampled outside drags too, so a drag's first measurement does not span the time before it.
  _prevPosition = position;
}

}  // namespace quorvex
