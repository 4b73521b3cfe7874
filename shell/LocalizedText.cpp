/*
 * Puts the translation of a term into the text component beside it: first on waking, then at each
 * language notification until the object is destroyed. Without a text component, a refresh does
 * nothing.
 */
#include "shell/LocalizedText.h"

#include "engine/services/Culture.h"
#include "engine/ui/Text.h"

namespace quorvex {

void LocalizedText::Awake() {
  Refresh();
  subscription_.Subscribe([self = engine::Ref<LocalizedText>(this)] {
    if (LocalizedText* text = self.Get()) text->Refresh();
  });
}

void LocalizedText::OnDestroy() { subscription_.Unsubscribe(); }

void LocalizedText::Refresh() {
  auto* label = GetComponent<engine::Text>();
  if (label == nullptr) return;
  engine::Localization& localization = engine::Localization::Get();
  const std::string translated = localization.Translate(term);
  label->text = upperCase ? engine::Culture::ToUpper(translated, localization.currentCulture()) : translated;
}

}  // namespace quorvex
