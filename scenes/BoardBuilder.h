#pragma once

#include "engine/core/GameObject.h"
#include "engine/world/SpriteRenderer.h"
#include "scenes/GameSceneAssets.h"

namespace quorvex {

class InfoSectionManager;
class PinchController;

// The objects of the world side of a game scene that the controller is wired to.
struct BoardObjects {
  engine::GameObject* scrollPanel = nullptr;
  PinchController* pinch = nullptr;
  engine::SpriteRenderer* baseImage = nullptr;
  engine::GameObject* image1 = nullptr;
  engine::GameObject* image2 = nullptr;
  engine::GameObject* confettiPanel = nullptr;
};

// Builds the world side of a game scene from a topic's content: the camera,
// the scroll view with the zoomable panel, the picture with its colliders,
// the front and back roots with every section's overlay, label, marker and
// hint anchor, the effects, the confetti and the info box. The camera shows
// the world origin in the middle of the picture's area of the layout.
class BoardBuilder {
 public:
  BoardBuilder() = delete;

  static constexpr float kDefaultCameraSize = 5.0f;
  static constexpr float kCameraDepth = -10.0f;

  static BoardObjects Build(const GameSceneAssets& assets);
};

}  // namespace quorvex
