/*
 * Runs the interface's layout step from a frame hook added by the constructor. Elements wait in a
 * layout queue and a graphic queue until PerformUpdate collects the active objects, sizes the root
 * canvases, takes over both queues, runs their stages and then sends size notices. Objects are
 * held through Ref and resolved again before each use, because the calls made along the way may
 * destroy them.
 */
#include "engine/ui/CanvasUpdateRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kLayoutHookOrder = 0;
// Rounds of grid layout and size notices per frame, so that sizes set by a
// notice settle without a notice loop running forever.
constexpr int kMaxNoticeRounds = 4;

// ICanvasElement does not derive from Component, so this casts across to the element's other base.
Component& AsComponent(ICanvasElement& element) {
  auto* component = dynamic_cast<Component*>(&element);
  if (component == nullptr) throw std::invalid_argument("A canvas element must be a component");
  return *component;
}

bool Contains(const std::vector<Ref<Component>>& queue, const Component& component) {
  return std::any_of(queue.begin(), queue.end(),
                     [&component](const Ref<Component>& entry) { return entry.id() == component.GetInstanceID(); });
}

int HierarchyDepth(const GameObject& object) {
  int depth = 0;
  for (const GameObject* parent = object.parent(); parent != nullptr; parent = parent->parent()) ++depth;
  return depth;
}

}  // namespace

CanvasUpdateRegistry::CanvasUpdateRegistry(Runtime& runtime) : runtime_(runtime) {
  // The hook captures this, so the registry must live as long as the runtime may run the hook.
  runtime_.AddFrameHook(FramePhase::Layout, kLayoutHookOrder, [this] { PerformUpdate(); });
}

CanvasUpdateRegistry& CanvasUpdateRegistry::Get() { return Runtime::Current().GetService<CanvasUpdateRegistry>(); }

void CanvasUpdateRegistry::RegisterForLayoutRebuild(ICanvasElement& element) {
  CanvasUpdateRegistry& registry = Get();
  registry.Add(registry.layoutQueue_, element);
}

void CanvasUpdateRegistry::RegisterForGraphicRebuild(ICanvasElement& element) {
  CanvasUpdateRegistry& registry = Get();
  registry.Add(registry.graphicQueue_, element);
}

void CanvasUpdateRegistry::Add(std::vector<Ref<Component>>& queue, ICanvasElement& element) {
  Component& component = AsComponent(element);
  // A repeated registration is dropped and the first keeps its place, which decides the order
  // among elements of equal depth.
  if (!Contains(queue, component)) queue.emplace_back(&component);
}

bool CanvasUpdateRegistry::IsRegisteredForLayoutRebuild(const ICanvasElement& element) const {
  const auto* component = dynamic_cast<const Component*>(&element);
  return component != nullptr && Contains(layoutQueue_, *component);
}

bool CanvasUpdateRegistry::IsRegisteredForGraphicRebuild(const ICanvasElement& element) const {
  const auto* component = dynamic_cast<const Component*>(&element);
  return component != nullptr && Contains(graphicQueue_, *component);
}

void CanvasUpdateRegistry::PerformUpdate() {
  // Must come first: the canvas, grid and notice steps below all work from these lists. An object
  // activated later in the step is not in them until the next one.
  CollectInterfaceObjects();
  // Rectangles new to the layout step compare with their size as it begins.
  for (const Ref<RectTransform>& ref : rects_) {
    if (RectTransform* rect = ref.Get()) rect->RecordSizeIfUnseen();
  }
  for (const Ref<Canvas>& ref : rootCanvases_) {
    Canvas* canvas = ref.Get();
    if (canvas == nullptr) continue;
    // The scaler must run before RefreshRootRect, which divides the screen size by the factor.
    if (auto* scaler = canvas->GetComponent<CanvasScaler>(); scaler != nullptr && scaler->isActiveAndEnabled()) {
      scaler->Apply();
    }
    canvas->RefreshRootRect();
  }

  // Registrations made from here on belong to the next frame.
  std::vector<Ref<Component>> layout = std::move(layoutQueue_);
  std::vector<Ref<Component>> graphic = std::move(graphicQueue_);
  // A moved-from vector is only sure to be valid, so clearing makes both queues certainly empty.
  // Rebuild calls can then register again without touching the local vectors being looped over.
  layoutQueue_.clear();
  graphicQueue_.clear();
  rebuilding_ = true;
  RunStages(layout, CanvasUpdate::Prelayout, CanvasUpdate::PostLayout);
  // Graphics come second, so they rebuild from rectangles that the grids have already laid out.
  RunStages(graphic, CanvasUpdate::PreRender, CanvasUpdate::LatePreRender);
  rebuilding_ = false;

  bool noticesSent = SendSizeNotices();
  // Grids already ran once in the Layout stage, so counting starts at 1: at most three more
  // rounds, four notice passes in all, ending early once a pass sends nothing.
  for (int round = 1; noticesSent && round < kMaxNoticeRounds; ++round) {
    LayOutGrids();
    noticesSent = SendSizeNotices();
  }
}

void CanvasUpdateRegistry::RunStages(std::vector<Ref<Component>>& queue, CanvasUpdate first, CanvasUpdate last) {
  // Parents before children; equal depths keep the order of registration.
  std::stable_sort(queue.begin(), queue.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
    const Component* left = a.Get();
    const Component* right = b.Get();
    // A component that is gone sorts at depth 0; the loop below skips it.
    const int leftDepth = left ? HierarchyDepth(left->gameObject()) : 0;
    const int rightDepth = right ? HierarchyDepth(right->gameObject()) : 0;
    return leftDepth < rightDepth;
  });
  // One stage finishes for the whole queue before the next begins, so a Layout call can count on
  // the Prelayout calls of all other elements having run.
  for (int stage = static_cast<int>(first); stage <= static_cast<int>(last); ++stage) {
    const auto executing = static_cast<CanvasUpdate>(stage);
    for (const Ref<Component>& ref : queue) {
      Component* component = ref.Get();
      if (component == nullptr || !component->isActiveAndEnabled()) continue;
      auto* element = dynamic_cast<ICanvasElement*>(component);
      runtime_.SafeCall(*component, "Rebuild", [element, executing] { element->Rebuild(executing); });
    }
    // Grids lay out every frame, whether or not elements are queued.
    if (executing == CanvasUpdate::Layout) LayOutGrids();
  }
}

void CanvasUpdateRegistry::CollectInterfaceObjects() {
  rootCanvases_.clear();
  grids_.clear();
  rects_.clear();
  runtime_.ForEachObject(
      [this](GameObject& object) {
        auto* rect = dynamic_cast<RectTransform*>(&object.transform());
        // An object without a RectTransform is left out entirely, along with any canvas or grid on
        // it.
        if (rect == nullptr) return;
        rects_.emplace_back(rect);
        for (const auto& component : object.components()) {
          if (!component->enabled()) continue;
          if (auto* canvas = dynamic_cast<Canvas*>(component.get())) {
            if (canvas->isRootCanvas()) rootCanvases_.emplace_back(canvas);
          } else if (auto* grid = dynamic_cast<GridLayoutGroup*>(component.get())) {
            grids_.emplace_back(grid);
          }
        }
      },
      true);
}

// The list has parents first, so an outer grid sizes its children before a grid nested in them
// lays out its own.
void CanvasUpdateRegistry::LayOutGrids() {
  for (const Ref<GridLayoutGroup>& ref : grids_) {
    GridLayoutGroup* grid = ref.Get();
    if (grid == nullptr || !grid->isActiveAndEnabled()) continue;
    runtime_.SafeCall(*grid, "LayOutChildren", [grid] { grid->LayOutChildren(); });
  }
}

bool CanvasUpdateRegistry::SendSizeNotices() {
  bool sent = false;
  for (const Ref<RectTransform>& ref : rects_) {
    RectTransform* rect = ref.Get();
    // Tested before ConsumeSizeChange, so a rectangle deactivated during the step is not asked for
    // its change here.
    if (rect == nullptr || !rect->gameObject().activeInHierarchy()) continue;
    if (!rect->ConsumeSizeChange()) continue;
    // Counts the change itself, even if no active component on the object receives the notice.
    sent = true;
    NotifySizeChange(rect->gameObject());
  }
  return sent;
}

void CanvasUpdateRegistry::NotifySizeChange(GameObject& object) {
  // Works on a copy, because a notice may add or remove components and upset a loop over
  // object.components(). A component destroyed by an earlier notice no longer resolves and is
  // skipped.
  std::vector<Ref<Component>> components;
  components.reserve(object.components().size());
  for (const auto& component : object.components()) components.emplace_back(component.get());
  for (const Ref<Component>& ref : components) {
    Component* component = ref.Get();
    if (component == nullptr || !component->isActiveAndEnabled()) continue;
    runtime_.SafeCall(*component, "OnRectTransformDimensionsChange",
                      [component] { component->OnRectTransformDimensionsChange(); });
  }
}

}  // namespace engine
