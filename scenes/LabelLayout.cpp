/*
 * Places name labels around their points and draws a leader line to those that stand away from
 * them. Every frame LateUpdate gathers what the layout depends on into a Basis, and runs Arrange
 * only when that differs from the basis last laid out. Arrange measures the labels, lets
 * ArrangeLabels choose the positions and writes them to the objects. Points, view and picture are
 * all in this object's local space, while label sizes start in canvas units and are converted by a
 * scale.
 */
#include "scenes/LabelLayout.h"

#include "engine/ui/TextMetrics.h"
#include "engine/world/Camera.h"
#include "scenes/InterfaceSizeKeeper.h"
#include "scenes/LabelPlacement.h"
#include "scenes/LabelPlacementGeometry.h"
#include "scenes/kit/KitMetrics.h"
#include "scenes/kit/TypeScale.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorvex {
namespace {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;
namespace geo = labelgeometry;

constexpr float kLabelDepth = -1.0f;
// The smallest label a phone may show, as a share of the interface's label size.
constexpr float kSmallestShare = static_cast<float>(TypeScale::kSmallestLabel) / static_cast<float>(TypeScale::kLabel);
// The places tried around a point are half a pill apart.
constexpr float kStepShare = 0.5f;
constexpr float kDegreesPerRadian = 180.0f / std::numbers::pi_v<float>;

}  // namespace

void LabelLayout::Add(engine::GameObject& label, engine::Text& name, engine::GameObject& leader, engine::GameObject& dot,
                      Vector2 point) {
  labels_.push_back({engine::Ref<engine::GameObject>(label), engine::Ref<engine::Text>(name),
                     engine::Ref<engine::GameObject>(leader), engine::Ref<engine::GameObject>(dot), point});
}

void LabelLayout::LateUpdate() {
  const engine::Canvas* interface = canvas.Get();
  if (interface == nullptr) return;
  const float unit = WorldUnitsPerCanvasUnit(*interface);
  if (!(unit > 0.0f)) return;
  const Basis basis = CurrentBasis(unit);
  // With no label shown, the old basis is kept. If the same labels then return under unchanged
  // conditions, they keep the places they had.
  if (basis.shown.empty() || basis == laidOut_) return;
  Arrange(basis);
  laidOut_ = basis;
}

LabelLayout::Basis LabelLayout::CurrentBasis(float unit) const {
  Basis basis;
  for (std::size_t i = 0; i < labels_.size(); ++i) {
    const engine::GameObject* object = labels_[i].object.Get();
    if (object == nullptr || !object->activeSelf()) continue;
    basis.shown.push_back(i);
    const engine::Text* name = labels_[i].name.Get();
    // The text is part of the basis because a changed name changes the label's width and so calls
    // for a new layout.
    basis.names.push_back(name != nullptr ? name->text : std::string());
  }
  if (basis.shown.empty()) return basis;
  const float rootScale = std::fabs(transform().lossyScale().x);
  // This is local units per canvas unit: 0.02 world units under a root scaled by 2 gives 0.01. A
  // root scale of 0 gives 0, on which Arrange does nothing.
  basis.scale = rootScale > 0.0f ? unit / rootScale : 0.0f;
  basis.view = VisibleArea();
  basis.picture = PictureExtent();
  return basis;
}

Rect LabelLayout::VisibleArea() const {
  const engine::RectTransform* shown = area.Get();
  const engine::Camera* camera = engine::Camera::main();
  if (shown == nullptr || camera == nullptr) return {};
  const auto corners = shown->GetWorldCorners();
  const Vector3 low = transform().InverseTransformPoint(camera->ScreenToWorldPoint({corners[0].x, corners[0].y, 0.0f}));
  const Vector3 high = transform().InverseTransformPoint(camera->ScreenToWorldPoint({corners[2].x, corners[2].y, 0.0f}));
  // Two opposite corners are enough, and sorting them keeps the rectangle valid even if the root
  // is mirrored.
  return Rect::MinMax(std::min(low.x, high.x), std::min(low.y, high.y), std::max(low.x, high.x), std::max(low.y, high.y));
}

std::optional<Rect> LabelLayout::PictureExtent() const {
  const engine::SpriteRenderer* drawn = picture.Get();
  if (drawn == nullptr || drawn->sprite == nullptr || !drawn->gameObject().activeInHierarchy()) return std::nullopt;
  const engine::Bounds bounds = drawn->bounds();
  const Vector3 low = transform().InverseTransformPoint(bounds.min());
  const Vector3 high = transform().InverseTransformPoint(bounds.max());
  const Rect extent =
      Rect::MinMax(std::min(low.x, high.x), std::min(low.y, high.y), std::max(low.x, high.x), std::max(low.y, high.y));
  // A picture without area counts as no picture, so the placement gets no empty rectangle to keep
  // clear of.
  if (!(extent.width > 0.0f) || !(extent.height > 0.0f)) return std::nullopt;
  return extent;
}

void LabelLayout::Arrange(const Basis& basis) {
  if (!(basis.scale > 0.0f)) return;
  const float scale = basis.scale;
  const engine::TextMetrics& metrics = engine::TextMetrics::Get();

  std::vector<Vector2> sizes;
  sizes.reserve(basis.shown.size());
  for (const std::size_t shown : basis.shown) {
    const engine::Text* name = labels_[shown].name.Get();
    const float width = (name != nullptr ? metrics.LineWidth(*name) : 0.0f) + 2.0f * KitMetrics::kPillPadding;
    // Sizes stay in canvas units here. Rounding up keeps the text from being cut: 83.2 plus two
    // paddings of 12 is 107.2 and becomes 108.
    sizes.push_back({std::ceil(width), kPillHeight});
  }
  LabelField field;
  // The field's distances use the full scale, so they stay the same when the labels are tried at
  // the smaller size.
  field.gap = kLabelGap * scale;
  const Rect& view = basis.view;
  field.bounds = Rect::MinMax(view.xMin() + field.gap, view.yMin() + field.gap, view.xMax() - field.gap, view.yMax() - field.gap);
  field.picture = basis.picture;
  field.clearance = kClearance * scale;
  field.stackStep = kStackStep * scale;
  field.searchStep = kPillHeight * kStepShare * scale;

  // At the interface's label size first; where the labels cannot stand beside
  // the picture at that size, at the smallest size a label may have.
  float labelScale = scale;
  std::vector<LabelBox> boxes;
  LabelArrangement arrangement;
  // The second size is tried only if the first ends in NearPoints, and its result is kept whatever
  // its kind. Scale and boxes outlive the loop because the placing below needs those of the last
  // try.
  for (const float share : {1.0f, kSmallestShare}) {
    labelScale = scale * share;
    boxes.clear();
    for (std::size_t n = 0; n < basis.shown.size(); ++n) boxes.push_back({labels_[basis.shown[n]].point, sizes[n] * labelScale});
    arrangement = ArrangeLabels(boxes, field);
    if (arrangement.kind != LabelArrangementKind::NearPoints) break;
  }

  for (std::size_t n = 0; n < basis.shown.size(); ++n) {
    const Label& label = labels_[basis.shown[n]];
    engine::GameObject* object = label.object.Get();
    if (object == nullptr) continue;
    // The entries of `basis.shown`, `sizes`, `boxes` and `arrangement.labels` belong together by
    // index, so a label whose object is gone is skipped, not removed.
    const PlacedLabel& placed = arrangement.labels[n];
    engine::Transform& placedAt = object->transform();
    placedAt.SetLocalPosition({placed.centre.x, placed.centre.y, kLabelDepth});
    placedAt.SetLocalScale({labelScale, labelScale, 1.0f});
    // The size is given unscaled because the local scale set above already shrinks it; using the
    // scaled box here would apply the scale twice.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&placedAt)) rect->SetSizeDelta(sizes[n]);
    PlaceLeader(label, geo::Centred(placed.centre, boxes[n].size), placed.leaderStart, labelScale);
  }
}

void LabelLayout::PlaceLeader(const Label& label, Rect placed, std::optional<Vector2> start, float scale) const {
  engine::GameObject* leader = label.leader.Get();
  engine::GameObject* dot = label.dot.Get();
  // Without a start there is nothing to connect, and both line and dot are hidden.
  const bool onPoint = !start.has_value();
  if (leader != nullptr) leader->SetActive(!onPoint);
  if (dot != nullptr) dot->SetActive(!onPoint);
  if (onPoint || leader == nullptr) return;
  // In the label's own units: its centre is the origin, one unit is one canvas unit.
  const Vector2 centre = placed.center();
  // With a centre of (2, 1), a point of (1, 1), a start of (1.5, 1) and a scale of 0.01, the line
  // runs from (-100, 0) to (-50, 0).
  const Vector2 from = (label.point - centre) / scale;
  const Vector2 to = (*start - centre) / scale;
  if (dot != nullptr) dot->transform().SetLocalPosition({from.x, from.y, 0.0f});
  const Vector2 along = to - from;
  engine::Transform& line = leader->transform();
  // The line is set at its middle, turned to its direction and stretched to its length: for that
  // example at (-75, 0), unturned, 50 long.
  line.SetLocalPosition({(from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f, 0.0f});
  line.SetLocalRotationZ(std::atan2(along.y, along.x) * kDegreesPerRadian);
  line.SetLocalScale({along.Magnitude(), kLeaderWidth, 1.0f});
}

}  // namespace quorvex
