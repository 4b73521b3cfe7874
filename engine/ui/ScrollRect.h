#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class RectTransform;

// The scroll view: its content rectangle is dragged inside the viewport, on
// the axes whose dragging is switched on, and glides on after the drag with
// its velocity, slowing down by decelerationRate per second. The movement
// type keeps the content over the viewport: Clamped stops it at its bounds,
// Elastic lets it pass them under the pointer and springs it back.
//
// The drag, enable, disable, rebuild and late-update steps are virtual so a
// derived scroll view can extend them; it calls the base step first.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public ICanvasElement {
  ENGINE_COMPONENT(ScrollRect)

 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  static constexpr float kDefaultElasticity = 0.1f;
  static constexpr float kDefaultDecelerationRate = 0.135f;

  // What scrolls; its parent is expected to be the viewport.
  Ref<RectTransform> content;
  // The visible area; this object's own rectangle when not set.
  Ref<RectTransform> viewport;
  // Dragging and gliding along each axis.
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  // Seconds an Elastic content takes to spring back.
  float elasticity = kDefaultElasticity;
  // Glide on after a drag.
  bool inertia = true;
  // Share of the velocity kept after one second of gliding.
  float decelerationRate = kDefaultDecelerationRate;
  // The content is drawn only inside the viewport. A scroll view placed in
  // the world, whose camera already bounds what is seen, may draw it all.
  bool clipContent = true;

  // Layout units per second, per axis.
  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
  // Ends the glide.
  void StopMovement() { velocity_ = Vector2::Zero(); }
  // Ends the glide and leaves the content where code puts it, inside its
  // bounds or not, until the next drag begins: till then the bounds neither
  // spring it back nor clamp it.
  void HoldPositionUntilDrag() {
    StopMovement();
    holdingPosition_ = true;
  }
  bool holdingPosition() const { return holdingPosition_; }

  // A press stops the glide.
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnEnable() override;
  void OnDisable() override;
  // At PostLayout the bounds and the last content position are taken again.
  void Rebuild(CanvasUpdate executing) override;
  // The glide, and the velocity of a drag in progress.
  void LateUpdate() override;

 protected:
  // The viewport, or this object's rectangle; nullptr when there is neither.
  RectTransform* viewRect() const;
  bool dragging() const { return dragging_; }
  // Moves the content, leaving the axes whose dragging is off where they are.
  void SetContentAnchoredPosition(Vector2 position);

 private:
  struct Bounds {
    Vector2 min;
    Vector2 max;
    Vector2 size() const { return max - min; }
  };

  // The view and content rectangles in the view's local space; a content
  // smaller than the view counts as the view's size about its pivot.
  void UpdateBounds();
  // How far the content, moved by `delta`, must move back to lie over the view.
  Vector2 CalculateOffset(Vector2 delta) const;
  void UpdatePrevData();

  Vector2 velocity_;
  bool dragging_ = false;
  bool holdingPosition_ = false;
  Vector2 pointerStartLocalCursor_;
  Vector2 contentStartPosition_;
  Vector2 prevPosition_;
  Bounds viewBounds_;
  Bounds contentBounds_;
};

}  // namespace engine
