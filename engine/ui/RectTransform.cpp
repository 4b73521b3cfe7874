/*
 * Works out a layout rectangle on demand from the stored anchors, pivot, anchored position and
 * size delta. rect() asks the parent for its own rectangle, and so on up the chain until a parent
 * is not a RectTransform, so a change high up shows in the next read of every rectangle below it.
 * AnchorReference joins the layout to the transform: localPosition adds it and SetLocalPosition
 * takes it away. Only the size kept for the layout step is a remembered result.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasUpdateRegistry.h"

namespace engine {
namespace {

Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

// Each axis has its own fraction, and values outside 0 to 1 extrapolate.
Vector2 LerpUnclamped(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

float& AxisValue(Vector2& v, RectTransform::Axis axis) { return axis == RectTransform::Axis::Horizontal ? v.x : v.y; }

// Makes sure the runtime runs the layout step once interface objects exist.
void EnsureLayoutStep() {
  // Without a current runtime nothing happens, so a RectTransform can be built before there is
  // one.
  if (Runtime* runtime = Runtime::TryCurrent()) runtime->GetService<CanvasUpdateRegistry>();
}

}  // namespace

RectTransform::RectTransform() { EnsureLayoutStep(); }

// sizeAtLastLayout_ is not copied and starts empty. A new layout field has to be added to this
// list by hand.
RectTransform::RectTransform(const RectTransform& other)
    : Transform(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      anchoredPosition_(other.anchoredPosition_),
      sizeDelta_(other.sizeDelta_) {
  EnsureLayoutStep();
}

RectTransform* RectTransform::parentRectTransform() const { return dynamic_cast<RectTransform*>(parent()); }

Rect RectTransform::parentRect() const {
  const RectTransform* parentRectangle = parentRectTransform();
  return parentRectangle ? parentRectangle->rect() : Rect{};
}

Rect RectTransform::rect() const {
  const Vector2 parentSize = parentRect().size();
  // With a parent 800 wide, anchors at 0.25 and 0.75 and a sizeDelta of 20, the width is 800 * 0.5
  // + 20 = 420; a pivot of 0.5 then puts the left edge at -210.
  const Vector2 size = Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
  return {-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
  const Rect parent = parentRect();
  return parent.min() + Scale(parent.size(), LerpUnclamped(anchorMin_, anchorMax_, pivot_));
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - Scale(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() const { return anchoredPosition_ + Scale(sizeDelta_, Vector2::One() - pivot_); }

void RectTransform::SetOffsetMin(Vector2 value) {
  const Vector2 change = value - offsetMin();
  // For a change of 10 and a pivot of 0.5, the size drops by 10 and the position rises by 5: the
  // lower corner moves by 10 and the upper by 5 - 5 = 0.
  sizeDelta_ -= change;
  anchoredPosition_ += Scale(change, Vector2::One() - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 value) {
  const Vector2 change = value - offsetMax();
  sizeDelta_ += change;
  anchoredPosition_ += Scale(change, pivot_);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Vector2 parentSize = parentRect().size();
  Vector2 anchorSpan = anchorMax_ - anchorMin_;
  // The size formula solved for sizeDelta: a length of 300 in a parent of 800 with an anchor span
  // of 0.5 needs 300 - 400 = -100.
  AxisValue(sizeDelta_, axis) = size - AxisValue(parentSize, axis) * AxisValue(anchorSpan, axis);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const Axis axis = (edge == Edge::Left || edge == Edge::Right) ? Axis::Horizontal : Axis::Vertical;
  const bool fromFarEdge = edge == Edge::Right || edge == Edge::Top;
  const float anchor = fromFarEdge ? 1.0f : 0.0f;
  AxisValue(anchorMin_, axis) = anchor;
  AxisValue(anchorMax_, axis) = anchor;
  AxisValue(sizeDelta_, axis) = size;
  const float pivot = AxisValue(pivot_, axis);
  // The pivot lies inside the rectangle, so its share of the size is added to the inset. From the
  // right edge, an inset of 10, size 100 and pivot 0.5 give -10 - 50 = -60, which leaves the right
  // side at -10.
  AxisValue(anchoredPosition_, axis) = fromFarEdge ? -inset - size * (1.0f - pivot) : inset + size * pivot;
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  const Rect r = rect();
  return {Vector3(r.xMin(), r.yMin()), Vector3(r.xMin(), r.yMax()), Vector3(r.xMax(), r.yMax()),
          Vector3(r.xMax(), r.yMin())};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  std::array<Vector3, 4> corners = GetLocalCorners();
  for (Vector3& corner : corners) corner = TransformPoint(corner);
  return corners;
}

Vector3 RectTransform::localPosition() const {
  const Vector2 pivotInParent = AnchorReference() + anchoredPosition_;
  return {pivotInParent.x, pivotInParent.y, localPosition_.z};
}

void RectTransform::SetLocalPosition(Vector3 position) {
  // Uses the parent's rectangle as it is now; if the parent resizes later, the local position
  // shifts with the anchors.
  anchoredPosition_ = position.XY() - AnchorReference();
  localPosition_ = position;
}

void RectTransform::RecordSizeIfUnseen() {
  if (!sizeAtLastLayout_) sizeAtLastLayout_ = rect().size();
}

bool RectTransform::ConsumeSizeChange() {
  const Vector2 size = rect().size();
  // The first call only records, as there is nothing to compare with. The comparison is exact, so
  // even a tiny difference counts.
  const bool changed = sizeAtLastLayout_.has_value() && *sizeAtLastLayout_ != size;
  sizeAtLastLayout_ = size;
  return changed;
}

}  // namespace engine
