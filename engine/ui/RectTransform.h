#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <array>
#include <optional>

namespace engine {

// The layout rectangle of an interface object.
//
// The rectangle is placed relative to its parent's rectangle (a parent that is
// not a RectTransform, or none, counts as a zero-size rectangle at its origin):
// - anchorMin/anchorMax are fractions of the parent rectangle; the rectangle's
//   size is parentSize * (anchorMax - anchorMin) + sizeDelta;
// - the pivot (fractions of the rectangle itself) sits at the anchor reference
//   point, lerp(anchorMin, anchorMax, pivot) of the parent rectangle, plus
//   anchoredPosition;
// - offsetMin/offsetMax are the lower-left and upper-right corners relative to
//   the lower-left and upper-right anchors.
//
// anchoredPosition and sizeDelta are what is stored. localPosition() is derived
// from them and the parent's current rectangle, and SetLocalPosition() writes
// anchoredPosition back, so tweens that move the local position and code that
// reads the anchored position always agree. The z of the local position is
// stored as is.
//
// Size-change notices: once per frame, at the layout step, every active
// rectangle whose size differs from the size seen at the previous layout step
// calls OnRectTransformDimensionsChange on the enabled components of its
// object (parents before children). A rectangle seen for the first time
// records its size as the step begins, so what the step itself changes (a new
// canvas taking its scale and the screen's size, a grid sizing its cells) is
// noticed in that step: components that laid out for the size they saw when
// they started hear that it changed.
class RectTransform : public Transform {
  ENGINE_COMPONENT(RectTransform)

 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left, Right, Top, Bottom };

  static constexpr Vector2 kDefaultSize{100.0f, 100.0f};

  RectTransform();
  // A copy has not been seen by a layout step yet.
  RectTransform(const RectTransform& other);

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  // Changing anchors or pivot keeps anchoredPosition and sizeDelta (the rectangle moves).
  void SetAnchorMin(Vector2 value) { anchorMin_ = value; }
  void SetAnchorMax(Vector2 value) { anchorMax_ = value; }
  void SetPivot(Vector2 value) { pivot_ = value; }
  void SetAnchoredPosition(Vector2 value) { anchoredPosition_ = value; }
  void SetSizeDelta(Vector2 value) { sizeDelta_ = value; }

  // anchoredPosition - sizeDelta * pivot, and anchoredPosition + sizeDelta * (1 - pivot).
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  // Each moves one corner and keeps the other corner where it is.
  void SetOffsetMin(Vector2 value);
  void SetOffsetMax(Vector2 value);

  // The rectangle in this object's local space: its pivot is at the origin.
  Rect rect() const;
  // The parent's rectangle in the parent's local space (zero-size at the
  // origin when the parent is not a layout rectangle).
  Rect parentRect() const;

  // Sets sizeDelta so that the rectangle is `size` long on `axis`.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors the rectangle to one edge of the parent, `inset` units inside it,
  // `size` long across that edge; the other axis is left alone.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // Corners in order lower-left, upper-left, upper-right, lower-right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;

  // The pivot's position in the parent's local space (x, y from the layout, z as set).
  Vector3 localPosition() const override;
  void SetLocalPosition(Vector3 position) override;

  // The parent's layout rectangle, or nullptr when the parent is not one.
  RectTransform* parentRectTransform() const;

  // Used by the layout step. Records the current size when none is recorded yet.
  void RecordSizeIfUnseen();
  // True when the size differs from the one recorded (false when none was);
  // records the current size.
  bool ConsumeSizeChange();

 private:
  // The anchor reference point in the parent's local space.
  Vector2 AnchorReference() const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_{0.0f, 0.0f};
  Vector2 sizeDelta_ = kDefaultSize;
  std::optional<Vector2> sizeAtLastLayout_;
};

}  // namespace engine
