#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

// Sets the scale factor of the canvas on its own object from the screen size.
// It applies when enabled and at every layout step, before the canvas takes
// its size; disabling it gives the canvas the factor 1 again. It acts on
// overlay canvases (world-space canvases keep their factor).
class CanvasScaler : public Component {
  ENGINE_COMPONENT(CanvasScaler)

 public:
  enum class ScaleMode {
    // scaleFactor as set.
    ConstantPixelSize,
    // Fits the reference resolution to the screen, weighing width against
    // height by matchWidthOrHeight on a logarithmic scale.
    ScaleWithScreenSize,
  };

  static constexpr Vector2 kDefaultReferenceResolution{800.0f, 600.0f};

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  // The factor of ConstantPixelSize.
  float scaleFactor = 1.0f;
  Vector2 referenceResolution = kDefaultReferenceResolution;
  // 0 fits the reference width, 1 the reference height; values between blend
  // (2 ^ lerp(log2(w / refW), log2(h / refH), match)). Read clamped to 0..1.
  float matchWidthOrHeight = 0.0f;

  // The factor for a screen of this size in pixels; 1 when the screen or the
  // reference resolution has no area.
  float ComputeScaleFactor(int screenWidth, int screenHeight) const;
  // Gives the canvas on this object the factor for the current screen.
  void Apply();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
