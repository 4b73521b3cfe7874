/*
 * Converts between screen points and layout rectangles by way of world space. The local conversion
 * builds on the world one and the containment test on the local one, so a missing canvas or camera
 * becomes an empty result and finally false.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"

namespace engine {

std::optional<Vector3> RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                                                Vector2 screenPoint) {
  const Canvas* canvas = Canvas::FindFor(rect.gameObject());
  if (canvas == nullptr) return std::nullopt;
  // Transforms rotate about z only, so every rectangle lies in a plane of constant z.
  const float planeZ = rect.position().z;
  // The root canvas decides the mode, so a nested canvas follows the one that holds it.
  if (canvas->rootCanvas().renderMode == RenderMode::ScreenSpaceOverlay) {
    return Vector3(screenPoint.x, screenPoint.y, planeZ);
  }
  const Camera* camera = Camera::main();
  if (camera == nullptr) return std::nullopt;
  // The depth passed in does not reach the result: only x and y are kept, and z comes from the
  // rectangle's plane.
  const Vector3 world = camera->ScreenToWorldPoint(Vector3(screenPoint.x, screenPoint.y, 0.0f));
  return Vector3(world.x, world.y, planeZ);
}

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                                Vector2 screenPoint) {
  const std::optional<Vector3> world = ScreenPointToWorldPointInRectangle(rect, screenPoint);
  if (!world) return std::nullopt;
  const Vector3 scale = rect.lossyScale();
  // A zero scale has no inverse; without this check callers would get infinity or NaN.
  if (scale.x == 0.0f || scale.y == 0.0f) return std::nullopt;
  return rect.InverseTransformPoint(*world).XY();
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
  const std::optional<Vector2> local = ScreenPointToLocalPointInRectangle(rect, screenPoint);
  return local.has_value() && rect.rect().Contains(*local);
}

std::optional<Vector2> RectTransformUtility::WorldToScreenPoint(const Canvas& canvas, Vector3 worldPoint) {
  // An overlay canvas's world units are already pixels, so no camera is needed.
  if (canvas.rootCanvas().renderMode == RenderMode::ScreenSpaceOverlay) return worldPoint.XY();
  const Camera* camera = Camera::main();
  if (camera == nullptr) return std::nullopt;
  return camera->WorldToScreenPoint(worldPoint).XY();
}

}  // namespace engine
