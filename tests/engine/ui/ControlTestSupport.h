#pragma once

#include "LayoutTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/testing/InputScript.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace engine::testsupport {

// A screen-overlay canvas over the whole test screen, an event system and
// scripted input: controls are placed by their centre in screen pixels.
class ControlTest : public LayoutTest {
 protected:
  ControlTest() {
    GameObject::Create("EventSystem").AddComponent<EventSystem>();
    canvas = &MakeCanvas("Canvas");
  }

  // An interface object centred on `screenCentre`, `size` pixels large, with
  // an image that takes pointer hits. The parent's pivot must be its centre.
  GameObject& MakeElement(const std::string& name, Vector2 screenCentre, Vector2 size, GameObject* parent = nullptr) {
    GameObject& object = MakeRect(name, parent != nullptr ? parent : canvas);
    Place(object, screenCentre, size);
    object.AddComponent<Image>();
    return object;
  }

  static void Place(GameObject& object, Vector2 screenCentre, Vector2 size) {
    RectTransform& rect = RectOf(object);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(screenCentre - object.parent()->transform().position().XY());
  }

  // Runs frames until every scripted event has reached the input.
  void RunScript() {
    while (!script.done()) Frame();
  }

  EventSystem& eventSystem() { return *EventSystem::current(); }

  InputScript script{runtime_};
  GameObject* canvas = nullptr;
};

}  // namespace engine::testsupport
