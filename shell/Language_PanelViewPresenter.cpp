/*
 * Marks the current language in a list of rows and handles leaving the panel. Awake wires the back
 * button; Setup keeps the callback before looking at the rows, so it is stored even without a
 * list.
 */
#include "shell/Language_PanelViewPresenter.h"

#include "engine/services/Localization.h"
#include "engine/ui/Toggle.h"
#include "shell/Wiring.h"

#include <utility>

namespace quorvex {

void Language_PanelViewPresenter::Awake() {
  AddClickListener(backButton, *this, &Language_PanelViewPresenter::OnBackButton);
}

void Language_PanelViewPresenter::Setup(std::function<void()> onBackButton) {
  onBackButton_ = std::move(onBackButton);
  const engine::GameObject* rows = listLanguages.Get();
  if (rows == nullptr) return;
  // A copy, so the name compared stays the same whatever a toggle's listeners do during the loop.
  const std::string current = engine::Localization::Get().currentLanguage();
  for (std::size_t i = 0; i < rows->childCount(); ++i) {
    engine::GameObject& row = rows->GetChild(i);
    if (row.name != current) continue;
    if (auto* toggle = row.GetComponent<engine::Toggle>()) toggle->SetIsOn(true);
  }
}

void Language_PanelViewPresenter::OnBackButton() {
  // The panel is hidden first, so the callback finds it already inactive.
  gameObject().SetActive(false);
  if (onBackButton_) onBackButton_();
}

}  // namespace quorvex
