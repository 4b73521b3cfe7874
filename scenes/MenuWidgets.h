#pragma once

#include "engine/core/GameObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "scenes/InterfaceFactory.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace quorvex {

// Points of a parent's rectangle that the menus anchor to.
namespace anchor {
inline constexpr engine::Vector2 kTopLeft{0.0f, 1.0f};
inline constexpr engine::Vector2 kTop{0.5f, 1.0f};
inline constexpr engine::Vector2 kTopRight{1.0f, 1.0f};
inline constexpr engine::Vector2 kCentre{0.5f, 0.5f};
inline constexpr engine::Vector2 kBottom{0.5f, 0.0f};
}  // namespace anchor

// Sizes of the menus' type at the 1280 x 720 reference.
inline constexpr int kTitleFontSize = 40;
inline constexpr int kHeadingFontSize = 30;
inline constexpr int kButtonFontSize = 26;
inline constexpr int kBodyFontSize = 22;
inline constexpr int kSmallFontSize = 18;

// A chunky control's colours: its face and the darker band along its bottom edge.
struct FaceColors {
  engine::Color face;
  engine::Color band;
  engine::Color text;
};

// The composite controls of the menus, made from InterfaceFactory's parts in
// the palette's colours. Texts that show an interface term carry a
// LocalizedText, so they follow the interface language.
class MenuWidgets {
 public:
  MenuWidgets() = delete;

  static const FaceColors kPrimary;
  static const FaceColors kNeutral;
  static const FaceColors kPanelFace;

  // A scene binding of a control: persistent, copied with the scene.
  template <class Fn>
  static void Bind(engine::Button& button, Fn fn) {
    button.onClick.AddPersistentListener(std::move(fn));
  }

  // A screen canvas on the layer "UI" that scales the 1280 x 720 reference
  // to the screen, weighing width and height alike; drawn by `sortingOrder`.
  static engine::GameObject& Canvas(const std::string& name, int sortingOrder = 0);
  // A named tween on `object`, played when asked for (never at its start).
  static engine::TweenAnimation& NamedTween(engine::GameObject& object, const char* id, engine::TweenAnimationKind kind,
                                            engine::TweenAnimation::Value from, engine::TweenAnimation::Value to,
                                            float seconds, engine::Ease ease);
  // A text that shows the translation of `term`.
  static engine::Text& TermText(const std::string& name, engine::GameObject& parent, const Placement& placement,
                                const std::string& term, int fontSize, engine::Color color,
                                engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
  // A text of its own (a name, a number), not translated.
  static engine::Text& PlainText(const std::string& name, engine::GameObject& parent, const Placement& placement,
                                 const std::string& text, int fontSize, engine::Color color,
                                 engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
  // A face over a band: the object's image has the face colour, its child
  // "Band" the band along the lower edge, and its child "Face" is the
  // rectangle above the band, where content that is centred on the face goes.
  static engine::GameObject& Slab(const std::string& name, engine::GameObject& parent, const Placement& placement,
                                  const FaceColors& colors, float band);
  // A chunky button with a caption of its own (set by code, never translated).
  static engine::Button& PlainButton(const std::string& name, engine::GameObject& parent, const Placement& placement,
                                     const std::string& caption, const FaceColors& colors, int fontSize = kButtonFontSize);
  // A chunky button with a caption that shows `term`.
  static engine::Button& TermButton(const std::string& name, engine::GameObject& parent, const Placement& placement,
                                    const std::string& term, const FaceColors& colors, int fontSize = kButtonFontSize);
  // A chunky square button with an icon; `glyph` is shown when the picture is missing.
  static engine::Button& IconButton(const std::string& name, engine::GameObject& parent, const Placement& placement,
                                    const std::shared_ptr<engine::Sprite>& icon, const std::string& glyph,
                                    const FaceColors& colors);
  // A picture kept at its own aspect; with no picture, nothing is drawn.
  static engine::Image& Picture(const std::string& name, engine::GameObject& parent, const Placement& placement,
                                const std::shared_ptr<engine::Sprite>& sprite);
  // A row that switches a setting: an icon, the label's term and a check box at the right.
  static engine::Toggle& SwitchRow(const std::string& name, engine::GameObject& parent, const Placement& placement,
                                   const std::string& term, const std::shared_ptr<engine::Sprite>& icon);
  // The same row with a text of its own (a language's own name) and no icon.
  static engine::Toggle& OptionRow(const std::string& name, engine::GameObject& parent, const Placement& placement,
                                   const std::string& text);
  // The mark of a chosen item: a green disc with a white tick.
  static const std::shared_ptr<engine::Sprite>& CheckMark();
  // A one-line text field with a placeholder showing `placeholderTerm`.
  static engine::InputField& TextField(const std::string& name, engine::GameObject& parent,
                                       const Placement& placement, const std::string& placeholderTerm);
  // A screen-wide dimmed layer that takes every tap, with a white panel of
  // `size` in its middle; answers the panel. Hidden until shown.
  static engine::GameObject& Overlay(const std::string& name, engine::GameObject& parent, engine::Vector2 size);
  // A panel's heading across its top, with a back button at the left whose
  // object is named `backName`; answers the button.
  static engine::Button& PanelHeader(engine::GameObject& panel, const std::string& term, const std::string& backName,
                                     const std::shared_ptr<engine::Sprite>& backIcon);

 private:
  static engine::Toggle& CheckRow(const std::string& name, engine::GameObject& parent, const Placement& placement,
                                  const std::string& label, bool labelIsTerm, const std::shared_ptr<engine::Sprite>& icon);
};

}  // namespace quorvex
