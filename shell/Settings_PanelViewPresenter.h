#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <string>
#include <string_view>

namespace quorvex {

class Language_PanelViewPresenter;
class Modal_WindowViewPresenter;

// The settings panel of the start scene: the four stored switches (sound
// effects, spoken names, information on a miss, Latin names), the interface
// language with the language panel, the contact e-mail with a device report,
// the review panel and the app's store page, the other-apps panel, and quitting.
class Settings_PanelViewPresenter : public engine::Component {
  ENGINE_COMPONENT(Settings_PanelViewPresenter)

 public:
  static constexpr int kReviewDoneCount = 999;
  static constexpr std::size_t kReportRuleLength = 41;

  // Set by the scene.
  engine::Ref<engine::Button> backButton;
  engine::Ref<engine::Button> exitButton;
  engine::Ref<engine::Button> emailButton;
  engine::Ref<engine::Button> reviewButton;
  engine::Ref<engine::Button> otherAppsButton;
  engine::Ref<engine::Button> otherAppsBackButton;
  engine::Ref<engine::Toggle> sound;
  engine::Ref<engine::Toggle> voices;
  engine::Ref<engine::Toggle> infoWhenFail;
  engine::Ref<engine::Toggle> latin;
  engine::Ref<engine::Button> languageButton;
  engine::Ref<engine::Text> languageText;
  engine::Ref<Modal_WindowViewPresenter> modal_WindowViewPresenter;
  engine::Ref<engine::GameObject> reviewPanel;
  engine::Ref<engine::GameObject> otherAppsPanel;
  engine::Ref<Language_PanelViewPresenter> language_PanelViewPresenter;
  // Rows named by language (exactly as the localisation names them), each
  // with the text to show for it.
  engine::Ref<engine::GameObject> listLanguages;

  // Wires the controls when the panel is first shown.
  void Awake() override;

  // Shows the stored switches and the current language.
  void Setup();
  void GoReviewApp();
  void OnLanguageButton();
  void SendEmail();

  void OnBackButton();
  void OnExitButton();
  void OnEmailButton();
  void OnReviewButton();
  void OnOtherAppsButton();
  void OnOtherAppsBackButton();
  void OnSoundsValueChanged(bool isOn);
  void OnVoicesValueChanged(bool isOn);
  void OnInfoWhenFailValueChanged(bool isOn);
  void OnLatinValueChanged(bool isOn);

  // Percent-encodes the UTF-8 bytes of `url` for a mailto: link: a space
  // becomes "%20", bytes outside 0x20..0x7E and 25 reserved characters
  // become "%" and two lower-case hexadecimal digits, the rest stays.
  static std::string MyEscapeURL(std::string_view url);
  // The contact e-mail's subject and body, before escaping.
  static std::string MailSubject();
  static std::string MailBody();
};

}  // namespace quorvex
