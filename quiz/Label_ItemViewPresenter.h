#pragma once

#include "engine/core/Component.h"

namespace quorvex {

// Sits on every section label object and switches that object on and off.
class Label_ItemViewPresenter : public engine::Component {
  ENGINE_COMPONENT(Label_ItemViewPresenter)

 public:
  // Seconds a label shown by ShowHide stays up.
  static constexpr float kShowHideSeconds = 2.0f;

  void Show();
  void Hide();
  // Shows the label and hides it again after kShowHideSeconds (for scene bindings).
  void ShowHide();
};

}  // namespace quorvex
