#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <memory>
#include <string>

namespace quorvex::testsupport {

// Interface objects as a scene holds them, for tests of the menu components.
inline engine::GameObject& Ui(const std::string& name, engine::GameObject* parent = nullptr) {
  return engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
}

inline engine::Text& TextIn(const std::string& name, engine::GameObject& parent, const std::string& text = {}) {
  engine::Text& label = Ui(name, &parent).AddComponent<engine::Text>();
  label.text = text;
  return label;
}

// A button with its caption in a child "Text".
inline engine::Button& ButtonIn(const std::string& name, engine::GameObject* parent = nullptr) {
  engine::GameObject& object = Ui(name, parent);
  TextIn("Text", object);
  return object.AddComponent<engine::Button>();
}

inline engine::Toggle& ToggleIn(const std::string& name, engine::GameObject* parent = nullptr, bool isOn = false) {
  engine::Toggle& toggle = Ui(name, parent).AddComponent<engine::Toggle>();
  toggle.SetIsOnWithoutNotify(isOn);
  return toggle;
}

// Runs `build` as the builder of a scene called `name` and loads it (its objects' Awake runs).
template <class Build>
void LoadSceneBuiltBy(engine::SceneManager& scenes, const std::string& name, Build build) {
  scenes.Register(name, [build](engine::Scene&, const std::shared_ptr<void>&) { build(); });
  scenes.LoadScene(name);
}

}  // namespace quorvex::testsupport
