#pragma once

#include "engine/core/Event.h"
#include "engine/services/Localization.h"

#include <functional>
#include <optional>
#include <utility>

namespace quorvex {

// A component's listener of interface language changes. A copy (a cloned
// component) starts without one, so a clone never removes its original's.
class LanguageSubscription {
 public:
  LanguageSubscription() = default;
  LanguageSubscription(const LanguageSubscription&) {}
  LanguageSubscription& operator=(const LanguageSubscription&) { return *this; }

  void Subscribe(std::function<void()> onChange) {
    Unsubscribe();
    id_ = engine::Localization::Get().languageChanged().AddListener(std::move(onChange));
  }
  void Unsubscribe() {
    if (id_) engine::Localization::Get().languageChanged().RemoveListener(*id_);
    id_.reset();
  }

 private:
  std::optional<engine::ListenerId> id_;
};

}  // namespace quorvex
