/*
 * Turns presses and drags into a clamped value and shows it through the anchors of the fill and
 * handle rectangles. Pointer input becomes a fraction of the track in UpdateDrag and goes on
 * through SetNormalizedValue to Set. Changes of the range or of rounding end in Set too, which
 * stores the value, refreshes the rectangles and then raises onValueChanged.
 */
#include "engine/ui/Slider.h"

#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

float AxisValue(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

void SetAxisValue(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

}  // namespace

int Slider::axis() const {
  return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

void Slider::SetDirection(Direction direction) {
  direction_ = direction;
  UpdateVisuals();
}

void Slider::SetMinValue(float value) {
  minValue_ = value;
  // Setting the current value again pulls it into the new range: in a range of 0 to 1, a value of
  // 0.2 becomes 0.5 when the minimum rises to 0.5.
  Set(value_, true);
}

void Slider::SetMaxValue(float value) {
  maxValue_ = value;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
}

float Slider::ClampValue(float value) const {
  float clamped = Mathf::Clamp(value, minValue_, maxValue_);
  if (wholeNumbers_) clamped = Mathf::Round(clamped);
  return clamped;
}

void Slider::Set(float value, bool notify) {
  const float clamped = ClampValue(value);
  const bool changed = clamped != value_;
  value_ = clamped;
  // Runs even for an unchanged value, since the range may have moved around it, and before the
  // event, so listeners find the rectangles up to date.
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  // An empty range would make the division below divide by zero.
  if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
  return Mathf::Clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}

void Slider::SetNormalizedValue(float fraction) { SetValue(Mathf::LerpUnclamped(minValue_, maxValue_, Mathf::Clamp01(fraction))); }

void Slider::UpdateVisuals() {
  const float shown = reversed() ? 1.0f - normalizedValue() : normalizedValue();
  if (RectTransform* fill = fillRect.Get()) {
    Vector2 anchorMin = Vector2::Zero();
    Vector2 anchorMax = Vector2::One();
    Image* image = fill->GetComponent<Image>();
    // A filled image takes the share as its fill amount, so its anchors keep spanning the parent.
    // Otherwise a share of 0.25 spans 0 to 0.25, or 0.75 to 1 when reversed.
    if (image != nullptr && image->type == Image::Type::Filled) {
      image->SetFillAmount(normalizedValue());
    } else if (reversed()) {
      SetAxisValue(anchorMin, axis(), shown);
    } else {
      SetAxisValue(anchorMax, axis(), shown);
    }
    fill->SetAnchorMin(anchorMin);
    fill->SetAnchorMax(anchorMax);
  }
  if (RectTransform* handle = handleRect.Get()) {
    Vector2 anchorMin = Vector2::Zero();
    Vector2 anchorMax = Vector2::One();
    SetAxisValue(anchorMin, axis(), shown);
    SetAxisValue(anchorMax, axis(), shown);
    handle->SetAnchorMin(anchorMin);
    handle->SetAnchorMax(anchorMax);
  }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
  // The track is the parent of the handle, or of the fill when there is no handle. On a track from
  // -100 to 100, a pointer at -50 gives 50 / 200 = 0.25, or 0.75 when reversed.
  RectTransform* moved = handleRect.Get() != nullptr ? handleRect.Get() : fillRect.Get();
  RectTransform* track = moved != nullptr ? moved->parentRectTransform() : nullptr;
  if (track == nullptr) return;
  const Rect area = track->rect();
  const float length = AxisValue(area.size(), axis());
  if (length <= 0.0f) return;
  const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, eventData.position);
  if (!local) return;
  const float along = Mathf::Clamp01((AxisValue(*local, axis()) - AxisValue(area.min(), axis())) / length);
  SetNormalizedValue(reversed() ? 1.0f - along : along);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  if (!AcceptsPointer(eventData)) return;
  Selectable::OnPointerDown(eventData);
  UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (AcceptsPointer(eventData)) UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

// Brings the stored value into range without raising an event.
void Slider::OnEnable() { Set(value_, false); }

void Slider::OnRectTransformDimensionsChange() { UpdateVisuals(); }

}  // namespace engine
