#pragma once

#include "engine/core/Component.h"
#include "shell/LanguageSubscription.h"

#include <string>

namespace quorvex {

// Shows the translation of an interface term in the text on its own object,
// and shows it again whenever the interface language changes, hidden or not.
// Every text of the menus that shows a term carries one.
class LocalizedText : public engine::Component {
  ENGINE_COMPONENT(LocalizedText)

 public:
  std::string term;
  // Upper-cased by the rules of the language's culture.
  bool upperCase = false;

  void Awake() override;
  void OnDestroy() override;
  void Refresh();

 private:
  LanguageSubscription subscription_;
};

}  // namespace quorvex
