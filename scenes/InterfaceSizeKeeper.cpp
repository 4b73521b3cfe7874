/*
 * Holds world objects at a steady size on the screen by recomputing their scale after the frame's
 * other updates. Keep records an object, and LateUpdate turns its canvas units into a local scale
 * with WorldUnitsPerCanvasUnit, which LabelLayout uses too. Nothing is changed until a canvas is
 * set and that function gives a positive value.
 */
#include "scenes/InterfaceSizeKeeper.h"

#include "engine/services/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/world/Camera.h"

#include <cmath>

namespace quorvex {

float WorldUnitsPerCanvasUnit(const engine::Canvas& canvas) {
  const engine::Camera* camera = engine::Camera::main();
  const engine::Screen& screen = engine::Screen::Get();
  if (camera == nullptr || screen.width() <= 0 || screen.height() <= 0) return 0.0f;
  // The scaler's factor for this frame's screen; the canvas takes it only at the layout step.
  const auto* scaler = canvas.GetComponent<engine::CanvasScaler>();
  const float pixelsPerUnit = scaler != nullptr && scaler->isActiveAndEnabled()
                                  ? scaler->ComputeScaleFactor(screen.width(), screen.height())
                                  : canvas.scaleFactor();
  const float size = camera->orthographicSize;
  // The orthographic size is half the view's height. A size of 5 on 1000 pixels, with 2 pixels per
  // canvas unit, gives 10 / 1000 * 2 = 0.02.
  return (size + size) / static_cast<float>(screen.height()) * pixelsPerUnit;
}

void InterfaceSizeKeeper::Keep(engine::GameObject& object, float canvasUnits) {
  kept_.push_back({engine::Ref<engine::GameObject>(object), canvasUnits, 0.0f});
}

void InterfaceSizeKeeper::LateUpdate() {
  const engine::Canvas* interface = canvas.Get();
  if (interface == nullptr) return;
  const float unit = WorldUnitsPerCanvasUnit(*interface);
  if (!(unit > 0.0f)) return;
  for (Kept& entry : kept_) {
    engine::GameObject* object = entry.object.Get();
    if (object == nullptr) continue;
    engine::Transform& transform = object->transform();
    const engine::Transform* parent = transform.parent();
    const float parentScale = parent != nullptr ? std::fabs(parent->lossyScale().x) : 1.0f;
    if (!(parentScale > 0.0f)) continue;
    const float scale = entry.canvasUnits * unit / parentScale;
    // The comparison is with the last scale written here, so a scale changed elsewhere stays until
    // the computed value changes.
    if (scale == entry.applied) continue;
    entry.applied = scale;
    transform.SetLocalScale({scale, scale, transform.localScale().z});
  }
}

}  // namespace quorvex
