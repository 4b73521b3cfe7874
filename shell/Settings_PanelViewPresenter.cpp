/*
 * Runs the settings panel: Awake wires the controls to their handlers, and Setup copies the stored
 * switches and the current language into the view. A toggle's handler writes its new state
 * straight to the preferences, which the next Setup reads back. The other handlers show or hide
 * panels, quit, or open links. The contact path goes through the modal window, whose button calls
 * SendEmail to build the mail link. Callbacks handed to other panels hold a Ref and check it,
 * since this panel may be gone by then.
 */
#include "shell/Settings_PanelViewPresenter.h"

#include "catalogue/MV_Runtime.h"
#include "catalogue/MyConstants.h"
#include "engine/services/Application.h"
#include "engine/services/Culture.h"
#include "engine/services/Device.h"
#include "engine/services/Localization.h"
#include "engine/services/Prefs.h"
#include "shell/Language_PanelViewPresenter.h"
#include "shell/Modal_WindowViewPresenter.h"
#include "shell/Wiring.h"

#include <array>
#include <optional>

namespace quorvex {
namespace {

// These are lookup keys for Translate as well as readable English, so a changed wording here no
// longer matches its entry in the translations.
constexpr const char* kContactTitleTerm = "CONTACT";
constexpr const char* kContactMessageTerm = "We'd love to hear from you!";
constexpr const char* kEmailButtonTerm = "EMAIL";
constexpr const char* kEnterMessageTerm = "-> Enter your message here <-";
// Escaped besides the bytes outside 0x20..0x7E.
constexpr std::string_view kReservedCharacters = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
constexpr char kHexDigits[] = "0123456789abcdef";

void ShowSwitch(const engine::Ref<engine::Toggle>& toggle, const std::string& key) {
  // Only a stored 1 shows as on; a missing key reads as 0 and shows as off.
  if (engine::Toggle* control = toggle.Get()) control->SetIsOn(engine::Prefs::Get().GetInt(key, 0) == 1);
}

void StoreSwitch(const std::string& key, bool isOn) {
  engine::Prefs& prefs = engine::Prefs::Get();
  prefs.SetInt(key, isOn ? 1 : 0);
  // Saved at each change, so nothing is left to store when the panel closes.
  prefs.Save();
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* target = object.Get()) target->SetActive(active);
}

}  // namespace

void Settings_PanelViewPresenter::Awake() {
  using Self = Settings_PanelViewPresenter;
  // Wired here and not in Setup, which runs at every opening and would add each listener once
  // more.
  AddClickListener(backButton, *this, &Self::OnBackButton);
  AddClickListener(exitButton, *this, &Self::OnExitButton);
  AddClickListener(emailButton, *this, &Self::OnEmailButton);
  AddClickListener(reviewButton, *this, &Self::OnReviewButton);
  AddClickListener(otherAppsButton, *this, &Self::OnOtherAppsButton);
  AddClickListener(otherAppsBackButton, *this, &Self::OnOtherAppsBackButton);
  AddValueChangedListener(sound, *this, &Self::OnSoundsValueChanged);
  AddValueChangedListener(voices, *this, &Self::OnVoicesValueChanged);
  AddValueChangedListener(infoWhenFail, *this, &Self::OnInfoWhenFailValueChanged);
  AddValueChangedListener(latin, *this, &Self::OnLatinValueChanged);
  AddClickListener(languageButton, *this, &Self::OnLanguageButton);
}

void Settings_PanelViewPresenter::Setup() {
  if (engine::Button* email = emailButton.Get()) email->gameObject().SetActive(true);
  // A toggle reports only a change of its state, so a stored value other than
  // 0 and 1 is rewritten only when its toggle was showing on.
  ShowSwitch(sound, MyConstants::PP_SOUNDS_ON);
  ShowSwitch(voices, MyConstants::PP_VOICES_ON);
  ShowSwitch(infoWhenFail, MyConstants::PP_INFOWHENFAIL_ON);
  ShowSwitch(latin, MyConstants::PP_LATIN_ON);

  const engine::GameObject* rows = listLanguages.Get();
  engine::Text* label = languageText.Get();
  // The switches are already shown by now; without the rows or the label only the language name is
  // left as it was.
  if (rows == nullptr || label == nullptr) return;
  const std::string& current = engine::Localization::Get().currentLanguage();
  for (std::size_t i = 0; i < rows->childCount(); ++i) {
    const engine::GameObject& row = rows->GetChild(i);
    // The loop does not stop at a match: if two rows bear the language's name, the later one with
    // a text wins. If none does, the label keeps its former text.
    if (row.name != current) continue;
    if (const engine::Text* text = engine::Text::FindInChildren(row)) label->text = text->text;
  }
}

void Settings_PanelViewPresenter::OnSoundsValueChanged(bool isOn) { StoreSwitch(MyConstants::PP_SOUNDS_ON, isOn); }
void Settings_PanelViewPresenter::OnVoicesValueChanged(bool isOn) { StoreSwitch(MyConstants::PP_VOICES_ON, isOn); }
void Settings_PanelViewPresenter::OnInfoWhenFailValueChanged(bool isOn) {
  StoreSwitch(MyConstants::PP_INFOWHENFAIL_ON, isOn);
}
void Settings_PanelViewPresenter::OnLatinValueChanged(bool isOn) { StoreSwitch(MyConstants::PP_LATIN_ON, isOn); }

void Settings_PanelViewPresenter::OnBackButton() { gameObject().SetActive(false); }

void Settings_PanelViewPresenter::OnExitButton() { engine::Application::Get().Quit(); }

void Settings_PanelViewPresenter::OnEmailButton() {
  Modal_WindowViewPresenter* window = modal_WindowViewPresenter.Get();
  if (window == nullptr) return;
  engine::Localization& localization = engine::Localization::Get();
  // The window shows its title as given, so the upper-casing by the language's culture has to
  // happen here.
  const std::string title =
      engine::Culture::ToUpper(localization.Translate(kContactTitleTerm), localization.currentCulture());
  // With no second text the window hides its second button, leaving the e-mail button alone.
  window->ShowWindow(
      title, localization.Translate(kContactMessageTerm), localization.Translate(kEmailButtonTerm),
      [self = engine::Ref<Settings_PanelViewPresenter>(this)] {
        if (Settings_PanelViewPresenter* panel = self.Get()) panel->SendEmail();
      },
      std::nullopt, nullptr);
}

std::string Settings_PanelViewPresenter::MailSubject() {
  return MV_Runtime::GetAppVersionName() + " (" + MV_Runtime::GetPlatformName() + ") " +
         engine::Application::Get().version();
}

std::string Settings_PanelViewPresenter::MailBody() {
  engine::Localization& localization = engine::Localization::Get();
  const engine::Device& device = engine::Device::Get();
  const std::string rule(kReportRuleLength, '-');
  // Only the invitation to write is translated; the report's labels stay English in every
  // language. The two rules of dashes set the report off from the user's own message above it.
  return localization.Translate(kEnterMessageTerm) + "\n\n" + rule + "\nDevice Model: " + device.model() +
         "\nDevice Type: " + engine::DeviceTypeName(device.type()) + "\nOS: " + device.operatingSystem() +
         "\nLanguage: " + localization.currentLanguage() + "\n" + rule;
}

void Settings_PanelViewPresenter::SendEmail() {
  // Subject and body are escaped one by one, never the whole link: its own "?", "&" and "=" must
  // stay plain to separate the fields. The address goes in unescaped.
  const std::string url = "mailto:" + MyConstants::CONTACT_EMAIL + "?subject=" + MyEscapeURL(MailSubject()) +
                          "&body=" + MyEscapeURL(MailBody());
  engine::Application::Get().OpenURL(url);
}

std::string Settings_PanelViewPresenter::MyEscapeURL(std::string_view url) {
  std::string escaped;
  // A lower bound only, as each escaped byte grows to three characters.
  escaped.reserve(url.size());
  for (const char c : url) {
    // Taken as unsigned because char may be signed: the bytes of a non-ASCII letter would then be
    // negative and give a wrong index into the digits. The letter with UTF-8 bytes 0xC3 0xA9
    // becomes "%c3%a9".
    const auto byte = static_cast<unsigned char>(c);
    if (byte == ' ') {
      // A space is first written "+" and every "+" then becomes "%20"; the
      // input's own plus signs were escaped to "%2b" before, so only spaces end so.
      escaped += "%20";
    } else if (byte < 0x20 || byte > 0x7E || kReservedCharacters.find(c) != std::string_view::npos) {
      escaped += '%';
      // High half first, then low: a line feed, 0x0A, gives 0 and 10, so "%0a".
      escaped += kHexDigits[byte >> 4];
      escaped += kHexDigits[byte & 0x0F];
    } else {
      escaped += c;
    }
  }
  return escaped;
}

void Settings_PanelViewPresenter::OnReviewButton() { SetActive(reviewPanel, true); }

void Settings_PanelViewPresenter::GoReviewApp() {
  engine::Prefs& prefs = engine::Prefs::Get();
  // 999 lies above StartSceneController's kLastPromptCount of 7, so its Start returns early from
  // now on and the review prompt does not come back. It is saved before the store page opens.
  prefs.SetInt(MyConstants::PP_ASK_FOR_REVIEW_NR, kReviewDoneCount);
  prefs.Save();
  engine::Application::Get().OpenURL(MyConstants::URL_STORE_QUORVEX_REVIEW);
  SetActive(reviewPanel, false);
}

void Settings_PanelViewPresenter::OnOtherAppsButton() {
  SetActive(otherAppsPanel, true);
  gameObject().SetActive(false);
}

void Settings_PanelViewPresenter::OnOtherAppsBackButton() {
  SetActive(otherAppsPanel, false);
  gameObject().SetActive(true);
  // The panel is filled anew on return, after it is active again, just as when the start scene
  // opens it.
  Setup();
}

void Settings_PanelViewPresenter::OnLanguageButton() {
  Language_PanelViewPresenter* languages = language_PanelViewPresenter.Get();
  if (languages == nullptr) return;
  languages->gameObject().SetActive(true);
  // The language panel gets this callback to rerun Setup here, which brings the language label up
  // to date.
  languages->Setup([self = engine::Ref<Settings_PanelViewPresenter>(this)] {
    if (Settings_PanelViewPresenter* panel = self.Get()) panel->Setup();
  });
}

}  // namespace quorvex
