#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

// A value between minValue and maxValue, shown by a fill rectangle and a
// handle, and set by pressing or dragging along the slider. onValueChanged
// reports each change of the value.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
  ENGINE_COMPONENT(Slider)

 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  // Stretched from the start of its parent up to the value (or, when it holds
  // a filled Image, filled by the share of the value).
  Ref<RectTransform> fillRect;
  // Placed at the value along its parent.
  Ref<RectTransform> handleRect;
  Event<float> onValueChanged;

  Direction direction() const { return direction_; }
  void SetDirection(Direction direction);
  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  bool wholeNumbers() const { return wholeNumbers_; }
  // Each keeps the value inside the new range, reporting a change.
  void SetMinValue(float value);
  void SetMaxValue(float value);
  void SetWholeNumbers(bool whole);

  float value() const { return value_; }
  // Clamped to the range and rounded when wholeNumbers is set.
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  // The value as a fraction of the range, 0 to 1 (0 for an empty range).
  float normalizedValue() const;
  void SetNormalizedValue(float fraction);

  // Brings the fill and handle rectangles in line with the value.
  void UpdateVisuals();

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  // The slider follows the pointer from its first move, without a drag threshold.
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnEnable() override;
  void OnRectTransformDimensionsChange() override;

 private:
  void Set(float value, bool notify);
  float ClampValue(float value) const;
  int axis() const;
  bool reversed() const;
  // Sets the value from where the pointer is along the slider.
  void UpdateDrag(const PointerEventData& eventData);

  Direction direction_ = Direction::LeftToRight;
  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  bool wholeNumbers_ = false;
  float value_ = 0.0f;
};

}  // namespace engine
