#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawOrder.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine {
namespace {

// Enabled event systems, in the order they were enabled.
std::vector<Ref<EventSystem>>& EnabledSystems() {
  static std::vector<Ref<EventSystem>> systems;
  return systems;
}

// Collects the graphics under a point while the draw order is walked.
class RaycastVisitor : public CanvasDrawVisitor {
 public:
  RaycastVisitor(Vector2 point, std::vector<RaycastResult>& results) : point_(point), results_(results) {}

  void DrawGraphic(const GraphicDrawItem& item) override {
    const int depth = depth_++;
    if (!item.graphic.raycastTarget || !item.graphic.Raycast(point_)) return;
    // The walk hands out read-only graphics; the result only keeps a handle.
    auto& graphic = const_cast<Graphic&>(item.graphic);
    GameObject& object = graphic.gameObject();
    results_.push_back({Ref<GameObject>(object), Ref<Graphic>(graphic), object.layer, item.canvas.sortingOrder, depth,
                        point_});
  }

 private:
  Vector2 point_;
  std::vector<RaycastResult>& results_;
  int depth_ = 0;
};

}  // namespace

EventSystem::EventSystem(const EventSystem& other) : Component(other), pixelDragThreshold(other.pixelDragThreshold) {}

EventSystem* EventSystem::current() {
  auto& systems = EnabledSystems();
  std::erase_if(systems, [](const Ref<EventSystem>& system) { return system.Get() == nullptr; });
  return systems.empty() ? nullptr : systems.front().Get();
}

void EventSystem::OnEnable() {
  auto& systems = EnabledSystems();
  if (std::find(systems.begin(), systems.end(), Ref<EventSystem>(this)) == systems.end()) systems.emplace_back(this);
}

void EventSystem::OnDisable() {
  pointers_.Reset();
  std::erase(EnabledSystems(), Ref<EventSystem>(this));
}

void EventSystem::Update() {
  if (current() != this) return;
  pointers_.Process(*this, Input::Get());
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
  results.clear();
  RaycastVisitor visitor(eventData.position, results);
  CanvasDrawOrder::Visit(visitor);
  // Drawn last is on top.
  std::reverse(results.begin(), results.end());
}

RaycastResult EventSystem::RaycastTopmost(Vector2 screenPoint) const {
  PointerEventData eventData;
  eventData.position = screenPoint;
  std::vector<RaycastResult> results;
  RaycastAll(eventData, results);
  return results.empty() ? RaycastResult{} : results.front();
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
  if (changingSelection_ || selected_.Get() == selected) return;
  changingSelection_ = true;
  ExecuteEvents::Execute<IDeselectHandler>(selected_.Get(), [](IDeselectHandler& handler) { handler.OnDeselect(); });
  selected_ = Ref<GameObject>(selected);
  ExecuteEvents::Execute<ISelectHandler>(selected, [](ISelectHandler& handler) { handler.OnSelect(); });
  changingSelection_ = false;
}

}  // namespace engine
