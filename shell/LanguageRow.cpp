/*
 * Turns a toggle's change into a change of interface language, so the object's name has to be the
 * exact language name.
 */
#include "shell/LanguageRow.h"

#include "engine/core/GameObject.h"
#include "engine/services/Localization.h"
#include "engine/ui/Toggle.h"
#include "shell/Wiring.h"

namespace quorvex {

void LanguageRow::Awake() {
  AddValueChangedListener(engine::Ref<engine::Toggle>(GetComponent<engine::Toggle>()), *this, &LanguageRow::OnPicked);
}

void LanguageRow::OnPicked(bool isOn) {
  engine::Localization& localization = engine::Localization::Get();
  // Skipping the current language lets the panel switch on its row without setting the language
  // again.
  if (!isOn || gameObject().name == localization.currentLanguage()) return;
  localization.SetLanguage(gameObject().name);
}

}  // namespace quorvex
