#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/world/Ray.h"

#include <string_view>

namespace engine {

inline constexpr std::string_view kMainCameraTag = "MainCamera";

// An orthographic camera looking down +z at the picture plane. It shows the
// whole screen: 2 × orthographicSize world units high, and as wide as the
// screen's aspect asks, centred on its transform's world position. Its z
// rotation is not applied. Screen points are pixels from the bottom-left
// corner; a screen point's z is the distance along +z from the camera.
class Camera : public Component {
  ENGINE_COMPONENT(Camera)

 public:
  static constexpr float kDefaultOrthographicSize = 5.0f;
  static constexpr float kDefaultNearClipPlane = 0.3f;
  static constexpr float kDefaultFarClipPlane = 1000.0f;

  Camera();
  Camera(const Camera& other);
  ~Camera() override;

  // The first active, enabled camera tagged "MainCamera", else the first
  // active, enabled camera, in the order they were made; nullptr when none.
  static Camera* main();

  float orthographicSize = kDefaultOrthographicSize;  // half the height shown, in world units
  float nearClipPlane = kDefaultNearClipPlane;
  float farClipPlane = kDefaultFarClipPlane;
  Color backgroundColor = Color::Black();

  // Screen size in pixels, from the Screen service.
  int pixelWidth() const;
  int pixelHeight() const;
  // Width over height of the screen (1 while the screen has no height).
  float aspect() const;

  Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
  Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
  // From the near plane at the screen point, along +z.
  Ray ScreenPointToRay(Vector3 screenPoint) const;
  // The world rectangle the camera shows.
  Rect viewportWorldRect() const;

 private:
  // World units per screen pixel (the same on both axes).
  float UnitsPerPixel() const;
};

}  // namespace engine
