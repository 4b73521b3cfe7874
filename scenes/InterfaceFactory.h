#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "scenes/kit/Palette.h"
#include "scenes/kit/TypeScale.h"

#include <string>
#include <string_view>

namespace quorvex {

// Where a rectangle sits in its parent: anchors, pivot, anchored position, size.
struct Placement {
  engine::Vector2 anchorMin{0.5f, 0.5f};
  engine::Vector2 anchorMax{0.5f, 0.5f};
  engine::Vector2 pivot{0.5f, 0.5f};
  engine::Vector2 position;
  engine::Vector2 size{100.0f, 100.0f};

  // A rectangle of `size` at a point anchor.
  static Placement At(engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size);
  // A rectangle that fills its parent, inset by `margin` on every side.
  static Placement Fill(float margin = 0.0f);
};

// The colours of a chunky button: its face, the darker band below the face,
// and its caption and icon.
struct ButtonStyle {
  engine::Color face;
  engine::Color band;
  engine::Color text;

  static constexpr ButtonStyle Primary() { return {Palette::kPrimary, Palette::kPrimaryBand, Palette::kTextOnColour}; }
  static constexpr ButtonStyle Study() { return {Palette::kStudy, Palette::kStudyBand, Palette::kTextOnColour}; }
  static constexpr ButtonStyle Neutral() { return {Palette::kNeutral, Palette::kNeutralBand, Palette::kNeutralText}; }
  // A white card that is pressed like a button (menu entries).
  static constexpr ButtonStyle Card() { return {Palette::kPanel, Palette::kProgressTrack, Palette::kText}; }
};

// Makes the interface objects of the scenes the way a scene editor would,
// each on the layer of its parent, in the look of the game: rounded shapes
// (sliced sprites of the content's ui/ folder) with soft shadows, chunky
// buttons that press down and pop, switches, Noto Sans text and Quicksand
// headings. docs/architecture.md lists what each kind is made of.
class InterfaceFactory {
 public:
  InterfaceFactory() = delete;

  static engine::GameObject& Rect(const std::string& name, engine::GameObject& parent, const Placement& placement);
  // A rounded rectangle in `color`.
  static engine::Image& ImageObject(const std::string& name, engine::GameObject& parent, const Placement& placement,
                                    engine::Color color);
  // Body text, centred, in the text colour.
  static engine::Text& TextObject(const std::string& name, engine::GameObject& parent, const Placement& placement,
                                  const std::string& text, int fontSize = TypeScale::kBody);
  // A neutral chunky button with a centred caption in the child "Text".
  static engine::Button& ButtonObject(const std::string& name, engine::GameObject& parent, const Placement& placement,
                                      const std::string& caption);
  // A row with its caption ("Label") on the left and a switch on the right,
  // whose green track ("Checkmark") shows while it is on.
  static engine::Toggle& ToggleObject(const std::string& name, engine::GameObject& parent, const Placement& placement,
                                      const std::string& caption, bool isOn);

  // A chunky button in `style`, with an icon of the content's icons/ folder
  // before its caption when `icon` names one.
  static engine::Button& ButtonObject(const std::string& name, engine::GameObject& parent, const Placement& placement,
                                      const std::string& caption, const ButtonStyle& style, std::string_view icon = {});
  // A round chunky button showing only an icon.
  static engine::Button& IconButtonObject(const std::string& name, engine::GameObject& parent,
                                          const Placement& placement, std::string_view icon, const ButtonStyle& style);
  // Gives a button made here other colours.
  static void SetButtonStyle(engine::Button& button, const ButtonStyle& style);

  // The menus' sky, filling the parent.
  static engine::Image& BackgroundObject(const std::string& name, engine::GameObject& parent);
  // A white rounded panel with a soft shadow that slides and fades in whenever it is shown.
  static engine::Image& PanelObject(const std::string& name, engine::GameObject& parent, const Placement& placement);
  // A rounded card with a soft shadow that stays still.
  static engine::Image& CardObject(const std::string& name, engine::GameObject& parent, const Placement& placement,
                                   engine::Color color = Palette::kPanel);

  // A heading in Quicksand Bold.
  static engine::Text& HeadingObject(const std::string& name, engine::GameObject& parent, const Placement& placement,
                                     const std::string& text, int fontSize = TypeScale::kPanelHeading);
  // Dark text on a white pill with a thin shadow: legible over any colour.
  static engine::Text& PillLabelObject(const std::string& name, engine::GameObject& parent, const Placement& placement,
                                       const std::string& text, int fontSize = TypeScale::kLabel);
  // White text with a dark outline: legible over any colour.
  static engine::Text& OutlinedLabelObject(const std::string& name, engine::GameObject& parent,
                                           const Placement& placement, const std::string& text,
                                           int fontSize = TypeScale::kLabel);
  // An icon of the content's icons/ folder, tinted by `color`, its aspect kept.
  static engine::Image& IconObject(const std::string& name, engine::GameObject& parent, const Placement& placement,
                                   std::string_view icon, engine::Color color = Palette::kTextOnColour);

  // A bar of `value` (0..1): a grey track and a green fill, not to be dragged.
  static engine::Slider& ProgressBarObject(const std::string& name, engine::GameObject& parent,
                                           const Placement& placement, float value = 0.0f);
  // A ring of `amount` (0..1) over a grey track; answers the fill image.
  static engine::Image& ProgressRingObject(const std::string& name, engine::GameObject& parent,
                                           const Placement& placement, float amount = 0.0f);
};

}  // namespace quorvex
