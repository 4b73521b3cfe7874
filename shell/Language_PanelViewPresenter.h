#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

#include <functional>

namespace quorvex {

// The language panel: a list of rows named by language, each with a toggle.
// Setup switches on the current language's row; the back button hides the
// panel and calls the callback kept from the last Setup.
class Language_PanelViewPresenter : public engine::Component {
  ENGINE_COMPONENT(Language_PanelViewPresenter)

 public:
  // Set by the scene.
  engine::Ref<engine::Button> backButton;
  engine::Ref<engine::GameObject> listLanguages;

  void Awake() override;
  void Setup(std::function<void()> onBackButton);
  void OnBackButton();

 private:
  std::function<void()> onBackButton_;
};

}  // namespace quorvex
