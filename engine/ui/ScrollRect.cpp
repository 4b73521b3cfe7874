/*
 * Moves a content rectangle within a view, following the pointer during a drag and gliding or
 * springing back in LateUpdate otherwise. OnBeginDrag records where pointer and content started,
 * and OnDrag places the content from those two values. LateUpdate derives a velocity from the
 * movement since prevPosition_, which carries the content on after OnEndDrag. CalculateOffset
 * reads the stored bounds, so UpdateBounds has to run before it, and moves go through
 * SetContentAnchoredPosition, which keeps the bounds current.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

// Below this speed (layout units per second) a glide or spring ends.
constexpr float kStopSpeed = 1.0f;
// A spring this close to its end (layout units) settles on it once it is slow.
constexpr float kSettleDistance = 0.5f;
// How much a drag past the bounds gives way (with the view size as the unit).
constexpr float kRubberStiffness = 0.55f;
// The share of the way a drag's velocity moves towards the measured one per second.
constexpr float kDragVelocityResponse = 10.0f;

float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Axis(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far content dragged `overStretching` past its bounds shows moved:
// less and less the further it is pulled, never more than the view.
float RubberDelta(float overStretching, float viewSize) {
  // Avoids a division by zero; a view without size gives no resistance.
  if (viewSize <= 0.0f) return overStretching;
  const float pulled = std::fabs(overStretching) * kRubberStiffness / viewSize;
  // Pulling 100 past the edge of a view of 200 gives pulled = 0.275, and (1 - 1 / 1.275) * 200 is
  // about 43 units shown.
  return (1.0f - 1.0f / (pulled + 1.0f)) * viewSize * (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring from `current` towards `target`, reaching it in
// about `smoothTime` seconds; `speed` carries over between calls.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float deltaTime) {
  // Keeps omega finite when the caller passes a time of zero.
  smoothTime = std::fmax(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (speed + omega * change) * deltaTime;
  speed = (speed - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // Never overshoot the target.
  if ((target - current > 0.0f) == (result > target)) {
    result = target;
    // The result was just set to the target, so this gives zero. The division needs a deltaTime
    // above zero, which LateUpdate checks before calling.
    speed = (result - target) / deltaTime;
  }
  return result;
}

bool IsLeftButton(const PointerEventData& eventData) {
  return eventData.button == PointerEventData::InputButton::Left;
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* view = viewport.Get()) return view;
  // Without a viewport the object's own rectangle serves; the result is null when its transform is
  // not a RectTransform.
  return dynamic_cast<RectTransform*>(&transform());
}

void ScrollRect::OnEnable() {
  dragging_ = false;
  velocity_ = Vector2::Zero();
  CanvasUpdateRegistry::RegisterForLayoutRebuild(*this);
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = Vector2::Zero();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  // This notice arrives with the press, so touching gliding content stops it even if no drag
  // follows.
  if (IsLeftButton(eventData)) velocity_ = Vector2::Zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  RectTransform* view = viewRect();
  RectTransform* moved = content.Get();
  if (!IsLeftButton(eventData) || !isActiveAndEnabled() || view == nullptr || moved == nullptr) return;
  const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position);
  if (!local) return;
  UpdateBounds();
  pointerStartLocalCursor_ = *local;
  contentStartPosition_ = moved->anchoredPosition();
  dragging_ = true;
  // While this is set CalculateOffset returns no correction, so a drag clears it to bring the
  // bounds back into force.
  holdingPosition_ = false;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  RectTransform* view = viewRect();
  RectTransform* moved = content.Get();
  if (!dragging_ || !IsLeftButton(eventData) || !isActiveAndEnabled() || view == nullptr || moved == nullptr) return;
  const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position);
  if (!local) return;
  UpdateBounds();
  // Worked out from the start of the drag, not from the last frame, so corrections at the bounds
  // do not pile up and the content stays in step with the pointer when it returns.
  Vector2 position = contentStartPosition_ + (*local - pointerStartLocalCursor_);
  // The stored bounds belong to the present position, so the shift to the proposed one is passed
  // in.
  const Vector2 offset = CalculateOffset(position - moved->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    for (int axis = 0; axis < 2; ++axis) {
      if (Axis(offset, axis) != 0.0f) {
        // The full correction above put the content on the edge; this gives part of the overshoot
        // back. A pull of 100 in a view of 200 has an offset of -100, and subtracting about -43
        // leaves the content 43 past the edge. Clamped movement skips this and stays on the edge.
        Axis(position, axis) -= RubberDelta(Axis(offset, axis), Axis(viewBounds_.size(), axis));
      }
    }
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  // The velocity is left alone, so LateUpdate can go on with a glide.
  if (IsLeftButton(eventData)) dragging_ = false;
}

void ScrollRect::Rebuild(CanvasUpdate executing) {
  if (executing != CanvasUpdate::PostLayout) return;
  UpdateBounds();
  UpdatePrevData();
}

void ScrollRect::LateUpdate() {
  RectTransform* moved = content.Get();
  if (moved == nullptr) return;
  UpdateBounds();
  const float deltaTime = Time::Get().unscaledDeltaTime();
  // Both the spring and the measured velocity divide by deltaTime, so a frame without time moves
  // nothing.
  if (deltaTime > 0.0f) {
    const Vector2 offset = CalculateOffset(Vector2::Zero());
    if (!dragging_ && (offset != Vector2::Zero() || velocity_ != Vector2::Zero())) {
      Vector2 position = moved->anchoredPosition();
      for (int axis = 0; axis < 2; ++axis) {
        // A reference into velocity_, so what the spring or glide does to the speed carries into
        // the next frame.
        float& speed = Axis(velocity_, axis);
        if (movementType == MovementType::Elastic && Axis(offset, axis) != 0.0f) {
          const float from = Axis(position, axis);
          const float target = from + Axis(offset, axis);
          float& to = Axis(position, axis);
          to = SmoothDamp(from, target, speed, elasticity, deltaTime);
          if (std::fabs(speed) < kStopSpeed) {
            speed = 0.0f;
            // The spring only nears its end; close by, settle on it.
            if (std::fabs(target - to) < kSettleDistance) to = target;
          }
        } else if (inertia) {
          // The rate is the share of speed left after one second. Raising it to deltaTime makes
          // the slowdown independent of the frame rate: two steps of half a second multiply to the
          // same share as one full second.
          speed *= std::pow(decelerationRate, deltaTime);
          if (std::fabs(speed) < kStopSpeed) speed = 0.0f;
          Axis(position, axis) += speed * deltaTime;
        } else {
          speed = 0.0f;
        }
      }
      // Glides may have carried the content out of bounds, so the new position is pulled back to
      // the edge before it is applied.
      if (movementType == MovementType::Clamped) position += CalculateOffset(position - moved->anchoredPosition());
      SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia) {
      const Vector2 measured = (moved->anchoredPosition() - prevPosition_) / deltaTime;
      // A frame of 0.02 seconds moves the velocity 20% of the way to the measured one, which evens
      // out jerky input; from 0.1 seconds on it is taken over whole.
      const float t = Mathf::Clamp01(deltaTime * kDragVelocityResponse);
      velocity_ = velocity_ + (measured - velocity_) * t;
    }
  }
  // Recorded after this frame's movement, so the next measurement covers only what happens from
  // here on.
  UpdatePrevData();
  CanvasUpdateRegistry::RegisterForLayoutRebuild(*this);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* moved = content.Get();
  if (moved == nullptr) return;
  const Vector2 current = moved->anchoredPosition();
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (position == current) return;
  moved->SetAnchoredPosition(position);
  // Later offset calculations in the same frame would otherwise use the bounds of the old
  // position.
  UpdateBounds();
}

void ScrollRect::UpdatePrevData() {
  if (RectTransform* moved = content.Get()) prevPosition_ = moved->anchoredPosition();
}

void ScrollRect::UpdateBounds() {
  RectTransform* view = viewRect();
  RectTransform* moved = content.Get();
  if (view == nullptr || moved == nullptr) return;
  const Rect viewArea = view->rect();
  viewBounds_ = {viewArea.min(), viewArea.max()};

  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  Vector2 min{kInfinity, kInfinity};
  Vector2 max{-kInfinity, -kInfinity};
  // Going through world space takes the content's own scale and rotation into account; the result
  // is the upright box around its four corners in the view's space.
  for (const Vector3& corner : moved->GetWorldCorners()) {
    const Vector2 local = view->InverseTransformPoint(corner).XY();
    min = {std::fmin(min.x, local.x), std::fmin(min.y, local.y)};
    max = {std::fmax(max.x, local.x), std::fmax(max.y, local.y)};
  }
  Vector2 size = max - min;
  Vector2 center = (min + max) * 0.5f;
  const Vector2 viewSize = viewBounds_.size();
  const Vector2 pivot = moved->pivot();
  for (int axis = 0; axis < 2; ++axis) {
    const float excess = Axis(viewSize, axis) - Axis(size, axis);
    if (excess > 0.0f) {
      // Content smaller than the view is treated as filling it, growing away from its pivot. With
      // a view of 200, content of 120 and a pivot of 1, the excess is 80 and the centre moves by
      // -40: the upper edge stays at its place, so CalculateOffset lines that edge up with the
      // view.
      Axis(center, axis) -= excess * (Axis(pivot, axis) - 0.5f);
      Axis(size, axis) = Axis(viewSize, axis);
    }
  }
  contentBounds_ = {center - size * 0.5f, center + size * 0.5f};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted || holdingPosition_) return offset;
  const Vector2 min = contentBounds_.min + delta;
  const Vector2 max = contentBounds_.max + delta;
  if (horizontal) {
    // The offset is what closes a gap between content and view: content starting at 30 in a view
    // starting at 0 gives -30. Since the bounds are at least as large as the view, closing a gap
    // on one side does not open one on the other.
    if (min.x > viewBounds_.min.x) {
      offset.x = viewBounds_.min.x - min.x;
    } else if (max.x < viewBounds_.max.x) {
      offset.x = viewBounds_.max.x - max.x;
    }
  }
  if (vertical) {
    if (max.y < viewBounds_.max.y) {
      offset.y = viewBounds_.max.y - max.y;
    } else if (min.y > viewBounds_.min.y) {
      offset.y = viewBounds_.min.y - min.y;
    }
  }
  return offset;
}

}  // namespace engine
