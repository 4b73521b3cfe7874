#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/world/SpriteRenderer.h"
#include "scenes/GameSceneAssets.h"

#include <vector>

namespace quorvex {

class AdjustMaskToScreen;
class InterfaceSizeKeeper;
class LabelLayout;
class PinchController;

// The objects of the world side of a game scene that the rest of the scene is wired to.
struct BoardObjects {
  engine::GameObject* camera = nullptr;
  engine::GameObject* scrollPanel = nullptr;
  PinchController* pinch = nullptr;
  engine::SpriteRenderer* baseImage = nullptr;
  engine::GameObject* image1 = nullptr;
  engine::GameObject* image2 = nullptr;
  engine::GameObject* confettiPanel = nullptr;
  engine::GameObject* effectFail = nullptr;
  AdjustMaskToScreen* mask = nullptr;
  // Keeps the markers, the effects and the info box at the interface's size.
  InterfaceSizeKeeper* sizeKeeper = nullptr;
  // The labels of the front view and of the back view (none without one).
  LabelLayout* frontLabels = nullptr;
  LabelLayout* backLabels = nullptr;
  // The largest picture's size in world units, about the world origin.
  engine::Vector2 pictureSize;
};

// Builds the world side of a game scene from a topic's content: the camera
// with its fixed size and the mask of switched-off sections, the scroll view
// with the zoomable panel, the picture with its colliders, the front and back
// roots with every section's overlay, label, marker and hint anchor, the
// effects, the confetti and the info box. What it draws at the interface's
// size is sized in canvas units and kept so by the size keeper.
class BoardBuilder {
 public:
  BoardBuilder() = delete;

  static constexpr float kDefaultCameraSize = 5.0f;
  static constexpr float kCameraDepth = -10.0f;

  static BoardObjects Build(const GameSceneAssets& assets);
};

}  // namespace quorvex
