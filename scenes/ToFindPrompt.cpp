/*
 * Shows the prompt exactly while the card's name text is missing, disabled or empty, checked in
 * each LateUpdate, and swaps its translation term on request.
 */
#include "scenes/ToFindPrompt.h"

namespace quorvex {

void ToFindPrompt::LateUpdate() {
  engine::Text* shown = prompt.Get();
  if (shown == nullptr) return;
  const engine::Text* named = name.Get();
  const bool naming = named != nullptr && named->enabled() && !named->text.empty();
  if (shown->enabled() == naming) shown->SetEnabled(!naming);
}

void ToFindPrompt::SetTerm(const std::string& term) {
  if (LocalizedText* text = translation.Get()) {
    text->term = term;
    text->Refresh();
  }
}

}  // namespace quorvex
