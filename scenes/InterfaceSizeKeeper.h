#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

#include <vector>

namespace quorvex {

// World units that one canvas unit of the overlay canvas `canvas` covers on
// the screen through the main camera: the camera's height in world units per
// screen pixel times the canvas's pixels per unit for the current screen.
// 0 without a main camera or while the screen has no area.
float WorldUnitsPerCanvasUnit(const engine::Canvas& canvas);

// Keeps what the game scene draws in the world at the interface's size on the
// screen (markers, tap effects, the hint, the confetti, the info box) however
// much of the world the camera shows and however far the picture is zoomed:
// late in every frame each kept object's local scale becomes its size in
// canvas units times the world units of a canvas unit, divided by its
// parent's world scale. A window resize or a phone turning changes the
// camera and the canvas; a pinch changes the parent's scale.
class InterfaceSizeKeeper : public engine::Component {
  ENGINE_COMPONENT(InterfaceSizeKeeper)

 public:
  void LateUpdate() override;

  // Keeps `object` at `canvasUnits` canvas units per local unit.
  void Keep(engine::GameObject& object, float canvasUnits = 1.0f);

  // Set by the scene: the interface's canvas.
  engine::Ref<engine::Canvas> canvas;

 private:
  struct Kept {
    engine::Ref<engine::GameObject> object;
    float canvasUnits = 1.0f;
    float applied = 0.0f;
  };
  std::vector<Kept> kept_;
};

}  // namespace quorvex
