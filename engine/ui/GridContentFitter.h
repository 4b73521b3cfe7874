#pragma once

#include "engine/core/Component.h"
#include "engine/ui/CanvasUpdate.h"

namespace engine {

// Makes the rectangle of its object, which holds a GridLayoutGroup, as tall
// as the rows its active children fill at the rectangle's current width
// (padding included), so a scroll view over it scrolls exactly its cells.
// It runs at the Prelayout stage of every layout step, after the canvases
// have taken the screen's size and before the grid lays the cells out.
class GridContentFitter : public Component, public ICanvasElement {
  ENGINE_COMPONENT(GridContentFitter)

 public:
  // The height the grid's children need now.
  float PreferredHeight() const;

  void OnEnable() override;
  void LateUpdate() override;
  void Rebuild(CanvasUpdate executing) override;
};

}  // namespace engine
