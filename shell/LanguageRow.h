#pragma once

#include "engine/core/Component.h"

namespace quorvex {

// A row of the language panel: switching its toggle on makes the language
// its object is named after the interface language, which every text that
// shows a term then shows again.
class LanguageRow : public engine::Component {
  ENGINE_COMPONENT(LanguageRow)

 public:
  void Awake() override;
  void OnPicked(bool isOn);
};

}  // namespace quorvex
