#pragma once

#include "engine/ui/Button.h"

#include <string>
#include <utility>

namespace quorvex {

// What the game scene's panels share besides the kit: scene bindings of
// their controls and the translation of interface terms.
struct PanelBindings {
  PanelBindings() = delete;

  // The translation of an interface term in the current language.
  static std::string Term(const std::string& term);

  // A scene binding of a button: persistent, copied with the scene.
  template <class Fn>
  static void Bind(engine::Button& button, Fn fn) {
    button.onClick.AddPersistentListener(std::move(fn));
  }
};

}  // namespace quorvex
