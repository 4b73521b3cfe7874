#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "scenes/InterfaceFactory.h"
#include "scenes/kit/Palette.h"
#include "scenes/kit/TypeScale.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Sprite;
}

namespace quorvex {

// Points of a parent's rectangle that the menus anchor to.
namespace anchor {
inline constexpr engine::Vector2 kTopLeft{0.0f, 1.0f};
inline constexpr engine::Vector2 kTop{0.5f, 1.0f};
inline constexpr engine::Vector2 kTopRight{1.0f, 1.0f};
inline constexpr engine::Vector2 kLeft{0.0f, 0.5f};
inline constexpr engine::Vector2 kCentre{0.5f, 0.5f};
inline constexpr engine::Vector2 kRight{1.0f, 0.5f};
inline constexpr engine::Vector2 kBottom{0.5f, 0.0f};
}  // namespace anchor

// The menus' composite parts, made of the interface kit's kinds
// (InterfaceFactory). Every text that shows an interface term carries a
// LocalizedText, so it follows the interface language.
class MenuWidgets {
 public:
  MenuWidgets() = delete;

  // A scene binding of a control: persistent, copied with the scene.
  template <class Fn>
  static void Bind(engine::Button& button, Fn fn) {
    button.onClick.AddPersistentListener(std::move(fn));
  }

  // A screen canvas on the layer "UI" at the kit's reference resolution, drawn
  // by `sortingOrder`, whose width-or-height match follows the screen's
  // shape (CanvasScaler_Controller with the kit's three match values).
  static engine::GameObject& Canvas(const std::string& name, int sortingOrder = 0);
  // A named tween on `object`, played when asked for (never at its start).
  static engine::TweenAnimation& NamedTween(engine::GameObject& object, const char* id, engine::TweenAnimationKind kind,
                                            engine::TweenAnimation::Value from, engine::TweenAnimation::Value to,
                                            float seconds, engine::Ease ease);

  // A text of its own (a name, a number), never translated.
  static engine::Text& PlainText(const std::string& name, engine::GameObject& parent, const Placement& placement,
                                 const std::string& text, int fontSize = TypeScale::kBody,
                                 engine::Color color = Palette::kText,
                                 engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
  // A text that shows the translation of `term`.
  static engine::Text& TermText(const std::string& name, engine::GameObject& parent, const Placement& placement,
                                const std::string& term, int fontSize = TypeScale::kBody,
                                engine::Color color = Palette::kText,
                                engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
  // A heading that shows the translation of `term`.
  static engine::Text& TermHeading(const std::string& name, engine::GameObject& parent, const Placement& placement,
                                   const std::string& term, int fontSize = TypeScale::kPanelHeading);
  // A chunky button whose caption shows the translation of `term`.
  static engine::Button& TermButton(const std::string& name, engine::GameObject& parent, const Placement& placement,
                                    const std::string& term, const ButtonStyle& style, std::string_view icon = {});
  // A chunky button without a caption, for content of its own: answers its
  // face, under which that content goes (so it goes down with the face when pressed).
  static engine::GameObject& ButtonFace(engine::Button& button);
  static engine::Button& ContentButton(const std::string& name, engine::GameObject& parent, const Placement& placement,
                                       const ButtonStyle& style);
  // A picture kept at its own aspect; with no picture nothing is drawn.
  static engine::Image& Picture(const std::string& name, engine::GameObject& parent, const Placement& placement,
                                const std::shared_ptr<engine::Sprite>& sprite);
  // A round badge of `color` with a white icon of the content's icons/ folder in it.
  static engine::Image& Badge(const std::string& name, engine::GameObject& parent, const Placement& placement,
                              engine::Color color, std::string_view icon);
  // A row that switches a setting: an icon, the term's label and the kit's switch.
  static engine::Toggle& SwitchRow(const std::string& name, engine::GameObject& parent, const Placement& placement,
                                   const std::string& term, std::string_view icon);
  // A row to choose one of several (a language): its own text, and a green
  // check mark (the toggle's graphic) at the right while chosen.
  static engine::Toggle& OptionRow(const std::string& name, engine::GameObject& parent, const Placement& placement,
                                   const std::string& text);
  // A one-line text field with a placeholder showing `placeholderTerm`.
  static engine::InputField& TextField(const std::string& name, engine::GameObject& parent, const Placement& placement,
                                       const std::string& placeholderTerm);
  // A screen-wide dimmed layer that takes every tap, with the kit's panel in
  // its middle (it slides in when shown); answers the panel. The panel takes
  // `landscapeSize` or `portraitSize` by the screen's shape, narrowed to the
  // screen less its safe margins (PanelFit). Its root is the panel's parent;
  // the scene hides it until it is wanted (HideOnPlay).
  static engine::GameObject& Overlay(const std::string& name, engine::GameObject& parent, engine::Vector2 landscapeSize,
                                     engine::Vector2 portraitSize);
  static engine::GameObject& Overlay(const std::string& name, engine::GameObject& parent, engine::Vector2 size);
  // The part of a panel below `top`, in two halves that the screen's shape
  // places (SplitPanelViewPresenter): side by side on a landscape screen, on a
  // portrait one the first above, taking `portraitShare` of the height. What
  // goes in a half keeps kHalfInset from its sides (Row), so in a column the
  // halves' rows line up with the panel's margins and side by side they keep
  // a gutter of twice that.
  struct Halves {
    engine::GameObject* first = nullptr;
    engine::GameObject* second = nullptr;
  };
  static constexpr float kHalfInset = 12.0f;
  static Halves SplitBody(engine::GameObject& panel, float top, float portraitShare);
  // A rectangle `height` tall, `top` below the top of a half, across its width less kHalfInset a side.
  static Placement Row(float top, float height);

  // Makes `grid`, on `object`, share the object's width among `columns` cells
  // a row at every screen size (AdjustGridLayoutCellSize): square cells when
  // `square`, else cells keep the grid's height.
  static void ShareWidth(engine::GameObject& object, engine::GridLayoutGroup& grid, std::int32_t columns, bool square);

  // A panel's heading across its top, with a round back button at the left
  // whose object is named `backName`; answers the button.
  static engine::Button& PanelHeader(engine::GameObject& panel, const std::string& term, const std::string& backName);
};

}  // namespace quorvex
