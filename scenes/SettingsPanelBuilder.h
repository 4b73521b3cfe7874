#pragma once

#include "engine/core/GameObject.h"

#include <string>
#include <vector>

namespace quorvex {

class Modal_WindowViewPresenter;
class Settings_PanelViewPresenter;

struct SettingsObjects {
  Settings_PanelViewPresenter* settings = nullptr;
  engine::GameObject* reviewPanel = nullptr;
  // The panels' roots, which the scene hides when it starts.
  std::vector<engine::GameObject*> panels;
};

// The settings panel of the start scene with what opens from it: the
// language panel (a row per offered language, each in its own language), the
// review panel, and the other-apps panel with an entry per sibling app. Each
// fits the screen's shape: the settings' switches beside the language and the
// actions on a landscape screen, above them on a portrait one; rows, actions
// and app entries share the width the panel has.
class SettingsPanelBuilder {
 public:
  SettingsPanelBuilder() = delete;

  static constexpr const char* kSettingsName = "SettingsPanel";
  static constexpr const char* kLanguageName = "LanguagePanel";
  static constexpr const char* kOtherAppsName = "OtherAppsPanel";
  static constexpr const char* kReviewName = "ReviewPanel";

  // The name of a language in that language ("Deutsch" for "German"); the
  // name itself for a language not listed.
  static std::string OwnName(const std::string& language);

  static SettingsObjects Build(engine::GameObject& canvas, Modal_WindowViewPresenter& window);
};

}  // namespace quorvex
