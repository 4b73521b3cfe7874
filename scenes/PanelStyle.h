#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Button.h"

#include <string>
#include <utility>

namespace quorvex {

// What the game scene's panels share: type sizes at the reference
// resolution, the colouring of a made button, scene bindings and the
// translation of interface terms.
struct PanelStyle {
  PanelStyle() = delete;

  static constexpr int kTitleFontSize = 36;
  static constexpr int kHeadingFontSize = 30;
  static constexpr int kToFindFontSize = 34;
  static constexpr int kButtonFontSize = 26;
  static constexpr int kBodyFontSize = 22;
  static constexpr int kSmallFontSize = 18;
  static constexpr int kScoreFontSize = 40;

  static inline const std::string kBackArrow = "\u2190";

  // Gives a button its face colour and its caption's colour and size.
  static void Tint(engine::Button& button, engine::Color face, engine::Color text, int fontSize = kButtonFontSize);
  // The translation of an interface term in the current language.
  static std::string Term(const std::string& term);

  // A scene binding of a button: persistent, copied with the scene.
  template <class Fn>
  static void Bind(engine::Button& button, Fn fn) {
    button.onClick.AddPersistentListener(std::move(fn));
  }
};

}  // namespace quorvex
