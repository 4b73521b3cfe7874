/*
 * Converts between screen pixels and world units, and picks the main camera. Each camera joins a
 * shared list when constructed or copied and leaves it when destroyed, and main() searches that
 * list. The conversions share one units-per-pixel scale and measure from the centre of the screen,
 * which matches the camera's position.
 */
#include "engine/world/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/services/Screen.h"
#include "engine/world/LiveInstances.h"

namespace engine {
namespace {

// A function-local static is built on first use, so it exists before the first camera registers.
LiveInstances<Camera>& Cameras() {
  static LiveInstances<Camera> cameras;
  return cameras;
}

// A screen without height has no aspect; this keeps the conversions finite.
float SafeHeight(int height) { return height > 0 ? static_cast<float>(height) : 1.0f; }

}  // namespace

Camera::Camera() { Cameras().Add(this); }

// Written by hand because the copy has to register its own address. A field added to the class
// must be added here too, or copies get its default.
Camera::Camera(const Camera& other)
    : Component(other),
      orthographicSize(other.orthographicSize),
      nearClipPlane(other.nearClipPlane),
      farClipPlane(other.farClipPlane),
      backgroundColor(other.backgroundColor) {
  Cameras().Add(this);
}

Camera::~Camera() { Cameras().Remove(this); }

Camera* Camera::main() {
  Camera* firstActive = nullptr;
  for (Camera* camera : Cameras().items()) {
    if (!camera->isActiveAndEnabled()) continue;
    // A tagged camera ends the search at once; an untagged one is only remembered as the fallback.
    if (camera->gameObject().tag == kMainCameraTag) return camera;
    if (firstActive == nullptr) firstActive = camera;
  }
  return firstActive;
}

int Camera::pixelWidth() const { return Screen::Get().width(); }

int Camera::pixelHeight() const { return Screen::Get().height(); }

float Camera::aspect() const {
  const Screen& screen = Screen::Get();
  if (screen.height() <= 0) return 1.0f;
  return static_cast<float>(screen.width()) / static_cast<float>(screen.height());
}

// With orthographicSize 5 and a screen 1000 pixels high, 10 / 1000 gives 0.01 units per pixel.
float Camera::UnitsPerPixel() const { return (orthographicSize + orthographicSize) / SafeHeight(pixelHeight()); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
  const Screen& screen = Screen::Get();
  const float unitsPerPixel = UnitsPerPixel();
  const Vector3 center = transform().position();
  const float halfWidth = static_cast<float>(screen.width()) * 0.5f;
  const float halfHeight = static_cast<float>(screen.height()) * 0.5f;
  // On a 2000 x 1000 screen at 0.01 units per pixel, the point (1500, 500) lands 5 units right of
  // the camera and level with it.
  return {center.x + (screenPoint.x - halfWidth) * unitsPerPixel,
          center.y + (screenPoint.y - halfHeight) * unitsPerPixel, center.z + screenPoint.z};
}

// The inverse of ScreenToWorldPoint: the two must change together for a point to survive the round
// trip.
Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
  const Screen& screen = Screen::Get();
  const float unitsPerPixel = UnitsPerPixel();
  const Vector3 center = transform().position();
  const float halfWidth = static_cast<float>(screen.width()) * 0.5f;
  const float halfHeight = static_cast<float>(screen.height()) * 0.5f;
  return {(worldPoint.x - center.x) / unitsPerPixel + halfWidth,
          (worldPoint.y - center.y) / unitsPerPixel + halfHeight, worldPoint.z - center.z};
}

Ray Camera::ScreenPointToRay(Vector3 screenPoint) const {
  Vector3 origin = ScreenToWorldPoint(screenPoint);
  // Replaces the depth taken from screenPoint.z, so only the point's x and y affect the ray.
  origin.z = transform().position().z + nearClipPlane;
  return {origin, Vector3(0.0f, 0.0f, 1.0f)};
}

Rect Camera::viewportWorldRect() const {
  const Vector3 center = transform().position();
  const float halfHeight = orthographicSize;
  // At size 5 and aspect 2 this is 10, so the rectangle is 20 wide and 10 high.
  const float halfWidth = orthographicSize * aspect();
  return Rect::MinMax(center.x - halfWidth, center.y - halfHeight, center.x + halfWidth, center.y + halfHeight);
}

}  // namespace engine
