#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasUpdate.h"

#include <vector>

namespace engine {

class Canvas;
class Component;
class GameObject;
class GridLayoutGroup;
class RectTransform;

// The interface's layout step, once per frame at the Layout phase of the
// runtime (after LateUpdate, before rendering). In order:
// 1. every active root canvas takes its scale factor (CanvasScaler) and size;
// 2. elements registered for a layout rebuild get Rebuild(Prelayout), then
//    Rebuild(Layout) (grids lay out their children here), then
//    Rebuild(PostLayout);
// 3. elements registered for a graphic rebuild get Rebuild(PreRender), then
//    Rebuild(LatePreRender);
// 4. size-change notices (OnRectTransformDimensionsChange), against the size
//    each rectangle had at the previous step, or as this step began for a
//    rectangle new to it. When notices were sent, grids and notices run
//    again, a bounded number of times, so sizes set by the notices settle
//    within the frame.
//
// Registration holds for one layout step: an element registers again in each
// frame in which it needs a rebuild (or every frame). Registering twice in a
// frame counts once; registering during the rebuild counts for the next
// frame. Elements run parents before children; an element whose component is
// gone, disabled or on an inactive object by the time of the step is skipped.
//
// A runtime makes its registry when the first RectTransform is created.
class CanvasUpdateRegistry : public Service {
 public:
  explicit CanvasUpdateRegistry(Runtime& runtime);

  // The registry of the current runtime.
  static CanvasUpdateRegistry& Get();

  // `element` must be a Component (std::invalid_argument otherwise).
  static void RegisterForLayoutRebuild(ICanvasElement& element);
  static void RegisterForGraphicRebuild(ICanvasElement& element);

  bool IsRegisteredForLayoutRebuild(const ICanvasElement& element) const;
  bool IsRegisteredForGraphicRebuild(const ICanvasElement& element) const;
  // True while the rebuild stages run.
  bool rebuilding() const { return rebuilding_; }

  // The layout step; the runtime's frame hook calls it.
  void PerformUpdate();

 private:
  void Add(std::vector<Ref<Component>>& queue, ICanvasElement& element);
  void RunStages(std::vector<Ref<Component>>& queue, CanvasUpdate first, CanvasUpdate last);
  void CollectInterfaceObjects();
  void LayOutGrids();
  bool SendSizeNotices();
  void NotifySizeChange(GameObject& object);

  Runtime& runtime_;
  std::vector<Ref<Component>> layoutQueue_;
  std::vector<Ref<Component>> graphicQueue_;
  bool rebuilding_ = false;

  // Gathered at the start of each step from the active objects, parents first.
  std::vector<Ref<Canvas>> rootCanvases_;
  std::vector<Ref<GridLayoutGroup>> grids_;
  std::vector<Ref<RectTransform>> rects_;
};

}  // namespace engine
