#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/world/SpriteRenderer.h"

#include <cstdint>

namespace quorvex {

class GameController;

// Zooms the body picture with two fingers (this object's uniform scale), pans
// it with two fingers and with the finger left of a two-finger gesture (this
// object's world position), keeps the pan inside the picture's bounds, and
// glides a given point to the world origin on request. Sits on the object
// "ScrollPanel", above the picture in the hierarchy.
class PinchController : public engine::Component {
  ENGINE_COMPONENT(PinchController)

 public:
  static constexpr float kDefaultMinZoom = 0.8f;
  static constexpr float kDefaultMaxZoom = 8.0f;
  static constexpr float kCenterMapDelaySeconds = 2.0f;
  static constexpr float kCenterMapSeconds = 1.0f;

  void Start() override;
  void Update() override;

  // Glides the picture so that the world point (px, py) comes to the world
  // origin, 2 s from now and over 1 s; touch handling pauses until it ends.
  void CenterMap(engine::Vector2 position);

 private:
  void CenterMapFinished();
  void ManageTouches();
  void ApplyPINCH();
  void ApplyPAN();
  void UpdateDeltaPositionPinch();
  engine::Vector2 CurrentPosition() const;
  float CurrentDistance() const;
  void SetScrollDragging(bool on);

  float minZoom = kDefaultMinZoom;
  float maxZoom = kDefaultMaxZoom;
  engine::Ref<engine::ScrollRect> scrollRect;
  float pixel2Unit = 0.0f;
  float screenWidthUnits = 0.0f;
  float screenHeightUnits = 0.0f;
  float spriteWidthUnits = 0.0f;
  float spriteHeightUnits = 0.0f;
  engine::Vector2 baseSize;
  std::int32_t touchCountPrev = 0;
  engine::Vector2 prevPositionTouch;
  float prevDistanceTouches = 0.0f;
  engine::Vector2 deltaPositionPinch;
  engine::Vector3 objectPrevPosition;
  float targetZoom = 0.0f;
  bool zoomingOutAuto = false;
  engine::Ref<engine::RectTransform> rect;

 public:
  // Set by the scene.
  engine::Ref<engine::SpriteRenderer> baseImage;
  engine::Ref<GameController> gc;
};

}  // namespace quorvex
