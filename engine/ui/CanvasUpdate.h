#pragma once

namespace engine {

// The stages of the interface rebuild that runs once per frame, after
// LateUpdate and before rendering.
enum class CanvasUpdate {
  Prelayout = 0,
  Layout = 1,
  PostLayout = 2,
  PreRender = 3,
  LatePreRender = 4,
};

// Something that takes part in the interface rebuild. Components implement it
// and register with CanvasUpdateRegistry for the frames in which they need it.
// Elements registered for a layout rebuild get Prelayout, Layout and
// PostLayout; elements registered for a graphic rebuild get PreRender and
// LatePreRender.
class ICanvasElement {
 public:
  virtual ~ICanvasElement() = default;
  virtual void Rebuild(CanvasUpdate executing) = 0;
};

}  // namespace engine
