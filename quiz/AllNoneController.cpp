/*
 * Keeps a summary of the toggles in a list, and the two images that show it, in step with the
 * rows, and lets one click switch the rows together. The summary is recomputed from the rows
 * themselves, and the click reads the stored state to choose between switching on and switching
 * off. Setup comes first, since without a panel the walk visits nothing and the state falls to
 * none.
 */
#include "quiz/AllNoneController.h"

#include "engine/ui/Toggle.h"
#include "quiz/GameSceneNames.h"

#include <vector>

namespace quorvex {

void AllNoneController::Setup(engine::GameObject* listPanel) {
  sectionsListPanel = listPanel;
  UpdateOnOffCheck();
}

void AllNoneController::ForEachCountedToggle(const std::function<void(engine::Toggle&)>& visit) const {
  const engine::GameObject* panel = sectionsListPanel.Get();
  if (panel == nullptr) return;
  // Collected first: switching a row reports to the controller, which may walk the rows again.
  std::vector<engine::Ref<engine::Toggle>> toggles;
  for (std::size_t i = 0; i < panel->childCount(); ++i) {
    const engine::GameObject& row = panel->GetChild(i);
    if (row.name == GameSceneNames::kAllNoneRow) continue;
    engine::Toggle* toggle = row.GetComponent<engine::Toggle>();
    if (toggle != nullptr && toggle->interactable) toggles.emplace_back(toggle);
  }
  // A visit can run row callbacks, so each Ref is looked up again and a toggle gone by then is
  // skipped.
  for (const auto& toggle : toggles) {
    if (engine::Toggle* live = toggle.Get()) visit(*live);
  }
}

void AllNoneController::ShowImages(bool check, bool dash) {
  if (engine::GameObject* image = checkImage.Get()) image->SetActive(check);
  if (engine::GameObject* image = dashImage.Get()) image->SetActive(dash);
}

void AllNoneController::UpdateOnOffCheck() {
  bool anyOn = false;
  bool anyOff = false;
  ForEachCountedToggle([&](engine::Toggle& toggle) { (toggle.isOn() ? anyOn : anyOff) = true; });
  // One row on and another off set both flags and give the dash; with no counted rows neither flag
  // is set, which ends as none.
  if (anyOn && anyOff) {
    state = kStateSome;
    ShowImages(false, true);
  } else if (anyOn) {
    state = kStateAll;
    ShowImages(true, false);
  } else {
    state = kStateNone;
    ShowImages(false, false);
  }
}

void AllNoneController::ClickOnButton() {
  if (state != kStateNone) {
    SectionsListPanelNone();
  } else {
    SectionsListPanelAll();
  }
}

void AllNoneController::SectionsListPanelAll() {
  ForEachCountedToggle([](engine::Toggle& toggle) { toggle.SetIsOn(true); });
  state = kStateAll;
  if (engine::GameObject* image = checkImage.Get()) image->SetActive(true);
}

void AllNoneController::SectionsListPanelNone() {
  ForEachCountedToggle([](engine::Toggle& toggle) { toggle.SetIsOn(false); });
  // Set after the walk, so the state is right even when no row reported back.
  state = kStateNone;
  ShowImages(false, false);
}

}  // namespace quorvex
