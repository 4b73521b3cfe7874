#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "shell/LocalizedText.h"

#include <string>

namespace quorvex {

// The line the to-find card shows while it names nothing: what to do next
// (choose a level and start, tap a part). It shows whenever the card's name
// is empty or not drawn and gives way as soon as a name comes in. The scene's
// controls choose the line as the game moves on.
class ToFindPrompt : public engine::Component {
  ENGINE_COMPONENT(ToFindPrompt)

 public:
  void LateUpdate() override;

  // Shows the translation of `term` from now on.
  void SetTerm(const std::string& term);

  // Set by the scene: the card's name, and the prompt's own text and its translation.
  engine::Ref<engine::Text> name;
  engine::Ref<engine::Text> prompt;
  engine::Ref<LocalizedText> translation;
};

}  // namespace quorvex
