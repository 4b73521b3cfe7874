#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <string_view>

namespace engine {

// Position, scale and z rotation of a game object relative to its parent.
// Every game object has exactly one (a RectTransform for interface objects).
// World transform: scale, then rotate about z, then translate, parent last.
class Transform : public Component {
  ENGINE_COMPONENT(Transform)

 public:
  Transform() = default;

  // Virtual so that a layout rectangle can keep its anchored position in step.
  virtual Vector3 localPosition() const { return localPosition_; }
  virtual void SetLocalPosition(Vector3 position) { localPosition_ = position; }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 scale) { localScale_ = scale; }
  // Degrees, counter-clockwise.
  float localRotationZ() const { return localRotationZ_; }
  void SetLocalRotationZ(float degrees) { localRotationZ_ = degrees; }

  Vector3 position() const;
  void SetPosition(Vector3 worldPosition);
  // Product of the scales down the hierarchy.
  Vector3 lossyScale() const;
  float rotationZ() const;

  Vector3 TransformPoint(Vector3 localPoint) const;
  Vector3 InverseTransformPoint(Vector3 worldPoint) const;

  Transform* parent() const;
  std::size_t childCount() const;
  Transform& GetChild(std::size_t index) const;
  // A descendant by a path of child names ("Mask/Avatar"), inactive ones included.
  Transform* Find(std::string_view path) const;

 protected:
  Vector3 localPosition_{0.0f, 0.0f, 0.0f};
  Vector3 localScale_{1.0f, 1.0f, 1.0f};
  float localRotationZ_ = 0.0f;
};

}  // namespace engine
