#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <string>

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

// Makes the interface objects of the scenes the way a scene editor would,
// each on the layer of its parent.
class InterfaceFactory {
 public:
  InterfaceFactory() = delete;

  static engine::GameObject& Rect(const std::string& name, engine::GameObject& parent, const Placement& placement);
  static engine::Image& ImageObject(const std::string& name, engine::GameObject& parent, const Placement& placement,
                                    engine::Color color);
  static engine::Text& TextObject(const std::string& name, engine::GameObject& parent, const Placement& placement,
                                  const std::string& text, int fontSize = engine::Text::kDefaultFontSize);
  // A button with a background image and a centred caption.
  static engine::Button& ButtonObject(const std::string& name, engine::GameObject& parent, const Placement& placement,
                                      const std::string& caption);
  // A toggle with a background image and a check mark image shown while it is on.
  static engine::Toggle& ToggleObject(const std::string& name, engine::GameObject& parent, const Placement& placement,
                                      const std::string& caption, bool isOn);
};

}  // namespace quorvex
