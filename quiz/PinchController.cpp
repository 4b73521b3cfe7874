/*
 * Turns each frame's touches into a new scale and world position for this object. Update first
 * measures the screen and the picture in world units, then hands the touches to ManageTouches,
 * whose pan limits rest on those sizes. On a two-finger frame the pinch runs before the pan,
 * because it leaves an offset in deltaPositionPinch that the pan adds and clears. The positions of
 * the last step are shared state and are taken anew when a gesture goes between two fingers and
 * one.
 */
#include "quiz/PinchController.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/services/Screen.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/world/Camera.h"
#include "quiz/GameController.h"
#include "quiz/GameSceneNames.h"

#include <cmath>

namespace quorvex {
namespace {

constexpr float kHalf = 0.5f;

float AtLeast(float value, float floor) { return value > floor ? value : floor; }

}  // namespace

void PinchController::Start() {
  if (engine::GameObject* view = engine::GameObject::FindWithTag(GameSceneNames::kScrollViewTag)) {
    scrollRect = view->GetComponent<engine::ScrollRect>();
  }
  targetZoom = transform().localScale().x;
  rect = GetComponent<engine::RectTransform>();
}

void PinchController::Update() {
  const engine::Camera* camera = engine::Camera::main();
  const engine::Screen& screen = engine::Screen::Get();
  if (camera != nullptr) {
    const float screenHeight = static_cast<float>(screen.height());
    const float size = camera->orthographicSize;
    // The orthographic size is half the view height: size 5 on a screen 1000 pixels high gives 10
    // / 1000 = 0.01 units per pixel.
    pixel2Unit = (size + size) / screenHeight;
    screenWidthUnits = pixel2Unit * static_cast<float>(screen.width());
    screenHeightUnits = pixel2Unit * screenHeight;
  }
  if (const engine::SpriteRenderer* picture = baseImage.Get()) {
    const engine::Vector3 extents = picture->bounds().extents;
    // Held at no less than the screen size, so that the pan limits ApplyPAN takes from these
    // widths do not turn negative.
    spriteWidthUnits = AtLeast(extents.x + extents.x, screenWidthUnits);
    spriteHeightUnits = AtLeast(extents.y + extents.y, screenHeightUnits);
    baseSize = {spriteWidthUnits, spriteHeightUnits};
    if (engine::RectTransform* own = rect.Get()) {
      const engine::Vector3 scale = transform().localScale();
      // The bounds are in world units and grow with the zoom, while the rect size is local, so the
      // scale is divided out: width 30 at scale 1.5 gives 20.
      own->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                     AtLeast((extents.x + extents.x) / scale.x, screenWidthUnits));
      own->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                     AtLeast((extents.y + extents.y) / scale.y, screenHeightUnits));
    }
  }
  const GameController* controller = gc.Get();
  const bool gated = controller == nullptr || controller->disablePinch;
  if (engine::Input::Get().touchSupported() && !gated && !zoomingOutAuto) ManageTouches();
}

void PinchController::SetScrollDragging(bool on) {
  if (engine::ScrollRect* view = scrollRect.Get()) {
    view->horizontal = on;
    view->vertical = on;
  }
}

void PinchController::ManageTouches() {
  const int touchCount = engine::Input::Get().touchCount();
  if (touchCount >= 2) SetScrollDragging(false);
  if (touchCount == 0) SetScrollDragging(true);
  if (touchCount == 2) {
    if (touchCountPrev == 2) {
      ApplyPINCH();
      ApplyPAN();
    } else {
      // The first two-finger frame only records its base, as there is no earlier two-finger step
      // to compare with.
      prevPositionTouch = CurrentPosition();
      objectPrevPosition = transform().position();
      prevDistanceTouches = CurrentDistance();
    }
    if (engine::ScrollRect* view = scrollRect.Get()) view->StopMovement();
  } else if (touchCount == 1) {
    const engine::ScrollRect* view = scrollRect.Get();
    // A single touch leaves the scroll flags alone, so a flag still off means this finger is left
    // from a two-finger gesture.
    if (view != nullptr && !view->horizontal) {
      if (touchCountPrev == 2) {
        // The reference point jumps from the midpoint to the remaining finger, so panning by the
        // difference would make the picture leap.
        prevPositionTouch = CurrentPosition();
        objectPrevPosition = transform().position();
      } else {
        ApplyPAN();
      }
    }
  }
  touchCountPrev = touchCount;
}

void PinchController::ApplyPINCH() {
  const float distance = CurrentDistance();
  // Two fingers on one pixel at the re-base leave no distance to zoom by:
  // this step keeps the zoom and takes the new distance as its base.
  if (prevDistanceTouches != 0.0f) {
    const float scale = transform().localScale().x;
    // Fingers moving from 200 to 300 pixels apart at scale 1 give zoom 1.5.
    const float zoom = (distance * scale) / prevDistanceTouches;
    targetZoom = engine::Mathf::Clamp(zoom, minZoom, maxZoom);
    // Must run before the new scale is set, as it compares targetZoom with the scale still in
    // place.
    UpdateDeltaPositionPinch();
    const engine::Vector3 current = transform().localScale();
    transform().SetLocalScale({targetZoom, targetZoom, current.z});
  }
  prevDistanceTouches = distance;
}

// Finds the shift that keeps the picture point between the fingers in place while the scale
// changes. With width 20, local.x 2 and a scale going from 1 to 1.5, growthX is (30 - 20) / 2 = 5
// and the shift is 5 * (-2 / 10) = -1.
void PinchController::UpdateDeltaPositionPinch() {
  const engine::Vector2 center = CurrentPosition();
  const engine::Vector3 local = transform().InverseTransformPoint({center.x, center.y, 0.0f});
  const engine::Vector3 scale = transform().localScale();
  // Each product is rounded to single precision before the subtraction.
  const float widthZoomed = spriteWidthUnits * targetZoom;
  const float widthNow = spriteWidthUnits * scale.x;
  const float heightZoomed = targetZoom * spriteHeightUnits;
  const float heightNow = spriteHeightUnits * scale.y;
  const float growthX = (widthZoomed - widthNow) * kHalf;
  const float growthY = (heightZoomed - heightNow) * kHalf;
  deltaPositionPinch.x = growthX * (-local.x / (baseSize.x * kHalf));
  deltaPositionPinch.y = growthY * (-local.y / (baseSize.y * kHalf));
}

void PinchController::ApplyPAN() {
  const engine::Vector2 center = CurrentPosition();
  float x = (center.x - prevPositionTouch.x) + (objectPrevPosition.x + deltaPositionPinch.x);
  float y = (center.y - prevPositionTouch.y) + (objectPrevPosition.y + deltaPositionPinch.y);
  // A picture 30 units wide on a 20-unit screen may move 5 units to either side of the origin.
  const float limitX = (spriteWidthUnits - screenWidthUnits) * kHalf;
  const float limitY = (spriteHeightUnits - screenHeightUnits) * kHalf;
  x = engine::Mathf::Clamp(x, -limitX, limitX);
  y = engine::Mathf::Clamp(y, -limitY, limitY);
  transform().SetPosition({x, y, transform().position().z});
  prevPositionTouch = center;
  // Read back after the limits, so a drag past the edge is not stored up and the picture follows
  // as soon as the fingers turn back.
  objectPrevPosition = transform().position();
  deltaPositionPinch = engine::Vector2::Zero();
}

engine::Vector2 PinchController::CurrentPosition() const {
  const engine::Input& input = engine::Input::Get();
  engine::Vector2 screenPoint = input.GetTouch(0).position;
  if (input.touchCount() != 1) {
    const engine::Vector2 second = input.GetTouch(1).position;
    screenPoint = {(screenPoint.x + second.x) * kHalf, (screenPoint.y + second.y) * kHalf};
  }
  const engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return engine::Vector2::Zero();
  return camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f}).XY();
}

float PinchController::CurrentDistance() const {
  const engine::Input& input = engine::Input::Get();
  const engine::Vector2 first = input.GetTouch(0).position;
  const engine::Vector2 second = input.GetTouch(1).position;
  const float dx = first.x - second.x;
  const float dy = first.y - second.y;
  return std::sqrt(dx * dx + dy * dy);
}

void PinchController::CenterMap(engine::Vector2 position) {
  zoomingOutAuto = true;
  // Without the pan limits: the scroll view's bounds would pull the picture
  // back after the glide, so they hold off until the learner pans.
  if (engine::ScrollRect* view = scrollRect.Get()) view->HoldPositionUntilDrag();
  // The target is fixed now, not when the delay ends: a picture at (3, 1) and a point at (2, -1)
  // give (1, 2).
  const engine::Vector3 current = transform().position();
  const engine::Vector3 target{current.x - position.x, current.y - position.y, 0.0f};
  engine::DOMove(transform(), target, kCenterMapSeconds)
      .SetDelay(kCenterMapDelaySeconds)
      .OnComplete([self = engine::Ref<PinchController>(this)] {
        if (PinchController* pinch = self.Get()) pinch->CenterMapFinished();
      });
}

void PinchController::CenterMapFinished() { zoomingOutAuto = false; }

}  // namespace quorvex
