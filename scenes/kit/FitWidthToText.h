#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace quorvex {

// Sizes its own layout rectangle's width to a text's line plus `padding` on
// each side, never less than `minimumWidth`, late in every frame: a
// background that stays round the text whatever its length or language.
class FitWidthToText : public engine::Component {
  ENGINE_COMPONENT(FitWidthToText)

 public:
  void LateUpdate() override;

  // Set by the scene.
  engine::Ref<engine::Text> text;
  float padding = 0.0f;
  float minimumWidth = 0.0f;
};

}  // namespace quorvex
