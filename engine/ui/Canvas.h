#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;
class RectTransform;

// How a canvas is placed.
enum class RenderMode {
  // Drawn over everything; its root rectangle is the screen in canvas units
  // (screen pixels / scaleFactor), and its world space is screen pixels.
  ScreenSpaceOverlay,
  // Placed in the world like any object: its RectTransform's world transform
  // maps canvas units to world units, and it is seen through the main camera.
  WorldSpace,
};

// The root of a tree of interface elements. It sits on an object with a
// RectTransform. A canvas under another canvas is part of that canvas: only
// root canvases drive their rectangle and have their own place in the draw order.
class Canvas : public Component {
  ENGINE_COMPONENT(Canvas)

 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  // Canvases with a higher order are drawn later (on top).
  int sortingOrder = 0;

  // Screen pixels per canvas unit of an overlay canvas; always above 0.
  float scaleFactor() const { return scaleFactor_; }
  // Non-positive or non-finite values are ignored. Resizes an overlay root at once.
  void SetScaleFactor(float factor);

  RectTransform& rectTransform() const;
  // No enabled canvas above this one.
  bool isRootCanvas() const;
  // The outermost enabled canvas at or above this one.
  Canvas& rootCanvas() const;

  // The nearest enabled canvas on `object` or above it; nullptr when none.
  static Canvas* FindFor(const GameObject& object);

  // An overlay root takes the screen's size in canvas units, centred on the
  // screen's centre in pixels, scaled by scaleFactor. Others are left alone.
  // Runs when the canvas is enabled and at every layout step.
  void RefreshRootRect();

  void Awake() override;
  void OnEnable() override;

 private:
  float scaleFactor_ = 1.0f;
};

}  // namespace engine
