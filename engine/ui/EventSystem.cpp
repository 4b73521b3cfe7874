/*
 * Keeps one shared list of enabled event systems, whose first live entry processes input. Update
 * passes that system and the frame's Input to its pointer module; the others return at once. Hit
 * tests go through InterfaceRaycast and are turned around so the first result is the topmost.
 * Selection is kept per system, and a change sends its notices through ExecuteEvents.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/InterfaceRaycast.h"

#include <algorithm>

namespace engine {
namespace {

// Enabled event systems, in the order they were enabled.
std::vector<Ref<EventSystem>>& EnabledSystems() {
  static std::vector<Ref<EventSystem>> systems;
  return systems;
}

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
  // Runs for a system that is not current too. Removing the front entry makes the next enabled
  // system current.
  pointers_.Reset();
  std::erase(EnabledSystems(), Ref<EventSystem>(this));
}

void EventSystem::Update() {
  if (current() != this) return;
  pointers_.Process(*this, Input::Get());
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
  results.clear();
  InterfaceRaycast::CastAll(eventData.position, results);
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
  // A handler that selects something from inside OnDeselect or OnSelect ends up here and is
  // ignored, so the two notices cannot nest.
  if (changingSelection_ || selected_.Get() == selected) return;
  changingSelection_ = true;
  ExecuteEvents::Execute<IDeselectHandler>(selected_.Get(), [](IDeselectHandler& handler) { handler.OnDeselect(); });
  // Assigned between the notices: OnDeselect handlers still read the old object as selected,
  // OnSelect handlers the new one.
  selected_ = Ref<GameObject>(selected);
  ExecuteEvents::Execute<ISelectHandler>(selected, [](ISelectHandler& handler) { handler.OnSelect(); });
  changingSelection_ = false;
}

}  // namespace engine
