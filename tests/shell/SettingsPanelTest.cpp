/*
 * Drives the settings panel in a small scene built in code and checks what it shows and stores.
 * The fixture's constructor loads the scene with the panel hidden; a test then calls Open, which
 * activates the panel and runs Setup, and acts through onClick.Invoke and SetIsOn as a player
 * would. Results are read from the stored preferences, the label texts, the active state of the
 * panels and the list of opened links that the test runtime keeps. Where a value must be saved at
 * once, the test restarts the runtime as after a crash and reads the preference again. The
 * escaping of the mail link is tested separately, without a scene.
 */
#include "shell/Settings_PanelViewPresenter.h"

#include "ShellTestSupport.h"
#include "catalogue/MyConstants.h"
#include "engine/services/Application.h"
#include "engine/services/Device.h"
#include "engine/services/Localization.h"
#include "engine/services/Prefs.h"
#include "engine/testing/TestRuntime.h"
#include "shell/LanguageRow.h"
#include "shell/Language_PanelViewPresenter.h"
#include "shell/Modal_WindowViewPresenter.h"
#include "shell/OtherApp_ItemViewPresenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvex {
namespace {

using engine::GameObject;
using engine::Ref;
using testsupport::ButtonIn;
using testsupport::TextIn;
using testsupport::ToggleIn;
using testsupport::Ui;

// A language row of the settings panel's list: named by language, with its text.
void LabelRow(GameObject& list, const std::string& language, const std::string& text) {
  // The text sits two levels below the row, in Inner and then Label, so a lookup that stopped at
  // the row's direct children would miss it.
  GameObject& row = Ui(language, &list);
  TextIn("Label", Ui("Inner", &row), text);
}

// The settings panel with every control, the message window, the review,
// other-apps and language panels, as the start scene holds them.
void BuildSettingsScene() {
  GameObject& canvas = Ui("Canvas");
  // The panels are siblings under the canvas, not children of the settings object, so one of them
  // can be shown while the settings are inactive.
  GameObject& object = Ui("SettingsPanel", &canvas);
  auto& panel = object.AddComponent<Settings_PanelViewPresenter>();
  panel.backButton = ButtonIn("Back", &object);
  panel.exitButton = ButtonIn("Exit", &object);
  panel.emailButton = ButtonIn("Email", &object);
  panel.reviewButton = ButtonIn("Review", &object);
  panel.otherAppsButton = ButtonIn("OtherApps", &object);
  panel.sound = ToggleIn("Sound", &object);
  panel.voices = ToggleIn("Voices", &object);
  panel.infoWhenFail = ToggleIn("InfoWhenFail", &object);
  panel.latin = ToggleIn("Latin", &object);
  panel.languageButton = ButtonIn("Language", &object);
  // The starting text matches no row, so a label that Setup never wrote would fail the comparison.
  panel.languageText = TextIn("LanguageText", object, "unset");
  GameObject& labels = Ui("ListLanguages", &object);
  // The list is inactive, so the panel has to read the row texts from hidden objects.
  labels.SetActive(false);
  // The lower-case row comes first: a lookup that ignored case and stopped at the first match
  // would return its text. The two German rows carry different texts so that a test can tell which
  // of them was used.
  LabelRow(labels, "english", "lower-case english");
  LabelRow(labels, "English", "English");
  LabelRow(labels, "German", "Deutsch");
  LabelRow(labels, "German", "Deutsch (the last)");
  panel.listLanguages = labels;

  GameObject& window = Ui("ModalWindow", &canvas);
  auto& modal = window.AddComponent<Modal_WindowViewPresenter>();
  modal.title = TextIn("Title", window);
  modal.message = TextIn("Message", window);
  modal.button1 = ButtonIn("Button1", &window);
  modal.button2 = ButtonIn("Button2", &window);
  window.SetActive(false);
  panel.modal_WindowViewPresenter = modal;

  GameObject& review = Ui("ReviewPanel", &canvas);
  review.SetActive(false);
  panel.reviewPanel = review;

  GameObject& others = Ui("OtherAppsPanel", &canvas);
  panel.otherAppsBackButton = ButtonIn("OtherAppsBack", &others);
  // The second and third names differ from the first only by case or by a trailing space, to show
  // that names are matched exactly. Each name in the expected table of the other-apps test must
  // also stand here, because that test dereferences the result of FindChild unchecked.
  for (const char* name :
       {"Wendra", "wendra", "Wendra ", "Strimo", "Tresqin", "Pellow", "Ombrel", "Dravel", "Varnit", "Vurnap"}) {
    engine::Button& store = ButtonIn(name, &others);
    store.gameObject().AddComponent<OtherApp_ItemViewPresenter>().storeButton = store;
  }
  others.SetActive(false);
  panel.otherAppsPanel = others;

  GameObject& languages = Ui("LanguagePanel", &canvas);
  auto& languagePanel = languages.AddComponent<Language_PanelViewPresenter>();
  languagePanel.backButton = ButtonIn("LanguageBack", &languages);
  GameObject& rows = Ui("Rows", &languages);
  // The toggles start off, ToggleIn's default, so the one found on after the panel opens was
  // switched on by the opening. Turkish has a row here but none in the settings panel's own list.
  for (const char* name : {"English", "German", "Turkish"}) {
    engine::Toggle& toggle = ToggleIn(name, &rows);
    toggle.gameObject().AddComponent<LanguageRow>();
  }
  languagePanel.listLanguages = rows;
  languages.SetActive(false);
  panel.language_PanelViewPresenter = languagePanel;
  object.SetActive(false);
}

// The runtime is a member, so it exists before the constructor body uses its services. The two raw
// pointers refer to objects of the loaded scene; tests that restart the runtime touch only the
// preferences afterwards, and new tests should keep to that.
class SettingsPanelTest : public ::testing::Test {
 protected:
  SettingsPanelTest() {
    // Fixes the language that the label, the switched-on row and the mail body are later compared
    // with.
    engine::Localization::Get().SetLanguage("English");
    testsupport::LoadSceneBuiltBy(test.runtime().scenes(), "Start", BuildSettingsScene);
    panelObject = GameObject::Find("Canvas")->FindChild("SettingsPanel");
    panel = panelObject->GetComponent<Settings_PanelViewPresenter>();
  }
  // Shows the panel as the start scene does: active first, then Setup.
  void Open() {
    panelObject->SetActive(true);
    panel->Setup();
  }

  engine::TestRuntime test;
  GameObject* panelObject = nullptr;
  Settings_PanelViewPresenter* panel = nullptr;
};

// One case is applied to all four switches. The field value is used only when stored is true, and
// valueAfter only when storedAfter is true; in the other rows they are fillers.
struct SwitchCase {
  // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
  // and underscores.
  const char* what;
  bool stored;  // false: the key is missing
  int value;
  bool shownBefore;
  bool shownAfter;
  bool storedAfter;  // false: still missing
  int valueAfter;
};

// Takes WithParamInterface rather than TestWithParam, which would bring in a second testing::Test
// base beside the one from the fixture.
class SettingsSwitchTest : public SettingsPanelTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SettingsSwitchTest, SetupShowsEachStoredSwitchAndRewritesOnlyWhatItsToggleChanged) {
  const SwitchCase& c = GetParam();
  const std::vector<std::pair<const std::string*, Ref<engine::Toggle>>> switches = {
      {&MyConstants::PP_SOUNDS_ON, panel->sound},
      {&MyConstants::PP_VOICES_ON, panel->voices},
      {&MyConstants::PP_INFOWHENFAIL_ON, panel->infoWhenFail},
      {&MyConstants::PP_LATIN_ON, panel->latin}};
  engine::Prefs& prefs = engine::Prefs::Get();
  // Preferences and toggles are both prepared before Open, since opening the panel is the step
  // under test. The missing cases count on no key being stored when a test begins.
  for (const auto& [key, toggle] : switches) {
    if (c.stored) prefs.SetInt(*key, c.value);
    // Set without notifying, so preparing the old state cannot itself store a value; a write found
    // later comes from opening the panel.
    toggle->SetIsOnWithoutNotify(c.shownBefore);
  }
  Open();
  for (const auto& [key, toggle] : switches) {
    EXPECT_EQ(toggle->isOn(), c.shownAfter) << *key;
    EXPECT_EQ(prefs.HasKey(*key), c.storedAfter) << *key;
    if (c.storedAfter) {
      EXPECT_EQ(prefs.GetInt(*key), c.valueAfter) << *key;
    }
  }
}

// Only a stored 1 shows as on. A stored 2 shows as off: if the toggle was on before, it changes,
// and that change stores 0; if it was already off, nothing changes and the 2 stays. In the same
// way a missing key is written as 0 only when the toggle had been on.
INSTANTIATE_TEST_SUITE_P(Values, SettingsSwitchTest,
                         ::testing::Values(SwitchCase{"on", true, 1, false, true, true, 1},
                                           SwitchCase{"off", true, 0, true, false, true, 0},
                                           SwitchCase{"two_shown_on", true, 2, true, false, true, 0},
                                           SwitchCase{"two_shown_off", true, 2, false, false, true, 2},
                                           SwitchCase{"missing_shown_off", false, 0, false, false, false, 0},
                                           SwitchCase{"missing_shown_on", false, 0, true, false, true, 0}),
                         [](const ::testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.what); });

TEST_F(SettingsPanelTest, EachToggleStoresItsSwitchAndSavesAtOnce) {
  Open();
  // The toggles are off at this point, because no key is stored and ToggleIn creates them off, so
  // each call is a real change.
  panel->sound->SetIsOn(true);
  panel->voices->SetIsOn(true);
  panel->infoWhenFail->SetIsOn(true);
  panel->latin->SetIsOn(true);
  // A second change to the same switch, so the stored 1 has to be overwritten by 0.
  panel->voices->SetIsOn(false);
  test.Restart(engine::TestRuntime::RestartMode::AfterCrash);
  // Fetched again after the restart instead of being kept from before it.
  engine::Prefs& prefs = engine::Prefs::Get();
  EXPECT_EQ(prefs.GetInt(MyConstants::PP_SOUNDS_ON), 1);
  // The default of -1 tells a stored 0 from a missing key; with a default of 0 both would pass.
  EXPECT_EQ(prefs.GetInt(MyConstants::PP_VOICES_ON, -1), 0);
  EXPECT_EQ(prefs.GetInt(MyConstants::PP_INFOWHENFAIL_ON), 1);
  EXPECT_EQ(prefs.GetInt(MyConstants::PP_LATIN_ON), 1);
}

// The steps build on each other: the Turkish step expects the text that the German step left
// behind. Setup is called directly on the open panel, so the label refreshes without the language
// panel taking part.
TEST_F(SettingsPanelTest, TheLanguageLabelComesFromTheRowNamedExactlyAfterTheCurrentLanguage) {
  Open();
  EXPECT_EQ(panel->languageText->text, "English") << "not the row named in lower case";
  engine::Localization::Get().SetLanguage("German");
  panel->Setup();
  EXPECT_EQ(panel->languageText->text, "Deutsch (the last)") << "several rows: the last one wins";
  engine::Localization::Get().SetLanguage("Turkish");
  panel->Setup();
  EXPECT_EQ(panel->languageText->text, "Deutsch (the last)") << "no row: the label keeps its text";
}

TEST_F(SettingsPanelTest, TheLanguagePanelSwitchesOnTheCurrentRowAndAPickedRowChangesTheLanguage) {
  Open();
  panel->languageButton->onClick.Invoke();
  auto* languages = panel->language_PanelViewPresenter.Get();
  ASSERT_TRUE(languages->gameObject().activeSelf());
  EXPECT_TRUE(panelObject->activeSelf()) << "the settings stay beneath";
  GameObject& rows = *languages->listLanguages;
  EXPECT_TRUE(rows.FindChild("English")->GetComponent<engine::Toggle>()->isOn());
  EXPECT_FALSE(rows.FindChild("German")->GetComponent<engine::Toggle>()->isOn());

  // SetIsOn notifies the listeners, unlike SetIsOnWithoutNotify, so it stands in for the player's
  // tap on the row.
  rows.FindChild("German")->GetComponent<engine::Toggle>()->SetIsOn(true);
  EXPECT_EQ(engine::Localization::Get().currentLanguage(), "German");
  EXPECT_EQ(panel->languageText->text, "English") << "the label follows when the panel closes";
  // Closing is what refreshes the settings label, and it picks the last of the two German rows
  // just as a direct Setup does.
  languages->backButton->onClick.Invoke();
  EXPECT_FALSE(languages->gameObject().activeSelf());
  EXPECT_EQ(panel->languageText->text, "Deutsch (the last)");
}

TEST_F(SettingsPanelTest, TheContactWindowSendsTheMailLinkByteForByteAndCloses) {
  Open();
  panel->emailButton->onClick.Invoke();
  auto* window = panel->modal_WindowViewPresenter.Get();
  ASSERT_TRUE(window->gameObject().activeSelf());
  EXPECT_EQ(window->title->text, "CONTACT");
  EXPECT_EQ(window->message->text, "We'd love to hear from you!");
  // ButtonIn puts the caption in a child object, so it is searched for below the button.
  EXPECT_EQ(engine::Text::FindInChildren(window->button1->gameObject())->text, "E-mail");
  EXPECT_FALSE(window->button2->gameObject().activeSelf());
  test.Step();

  window->button1->onClick.Invoke();
  const engine::Device& device = engine::Device::Get();
  // Forty-one dashes, used both above and below the block of device details.
  const std::string rule(41, '-');
  // Model and operating system go through MyEscapeURL here as well, so this comparison fixes the
  // layout of the link but not the escaping itself; EscapeTest checks that against literal texts.
  // The version is inserted without escaping.
  const std::string expected =
      "mailto:" + MyConstants::CONTACT_EMAIL + "?subject=Main%20(Desktop)%20" + engine::Application::Get().version() +
      "&body=-%3e%20Enter%20your%20message%20here%20%3c-%0a%0a" + rule + "%0aDevice%20Model%3a%20" +
      Settings_PanelViewPresenter::MyEscapeURL(device.model()) + "%0aDevice%20Type%3a%20" +
      engine::DeviceTypeName(device.type()) + "%0aOS%3a%20" +
      Settings_PanelViewPresenter::MyEscapeURL(device.operatingSystem()) + "%0aLanguage%3a%20English%0a" + rule;
  // An assertion that stops the test, because the next line reads element 0.
  ASSERT_EQ(test.urls().urls().size(), 1u);
  EXPECT_EQ(test.urls().urls()[0], expected);
  EXPECT_FALSE(window->gameObject().activeSelf());
}

struct EscapeCase {
  const char* text;
  const char* escaped;
};

// Needs no scene or runtime, as MyEscapeURL is a static function of its text.
class EscapeTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeTest, PercentEncodesAsTheMailLinkNeeds) {
  EXPECT_EQ(Settings_PanelViewPresenter::MyEscapeURL(GetParam().text), GetParam().escaped);
}

// A space becomes %20, so a plus sign must itself be escaped, as %2b. Hex digits are lower case
// and always two, as the tab's %09 shows. Text is escaped byte by byte: the two UTF-8 bytes of one
// letter give %c3%a4. Letters, digits and the marks - . _ ~ * ( ) pass unchanged.
INSTANTIATE_TEST_SUITE_P(
    Texts, EscapeTest,
    ::testing::Values(EscapeCase{"Main (Android) 1.0", "Main%20(Android)%201.0"}, EscapeCase{"\xc3\xa4", "%c3%a4"},
                      EscapeCase{"a+b c", "a%2bb%20c"}, EscapeCase{"line\nnext\t", "line%0anext%09"},
                      EscapeCase{"@&;:<>=?\"'/\\!#%+$,{}|^[]`",
                                 "%40%26%3b%3a%3c%3e%3d%3f%22%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%60"},
                      EscapeCase{"AZaz09-._~*()", "AZaz09-._~*()"}, EscapeCase{"\x7f", "%7f"}, EscapeCase{"", ""},
                      EscapeCase{"-> Enter your message here <-", "-%3e%20Enter%20your%20message%20here%20%3c-"}));

TEST_F(SettingsPanelTest, GoingToTheReviewPageEndsThePromptsForGood) {
  Open();
  panel->reviewButton->onClick.Invoke();
  EXPECT_TRUE(panel->reviewPanel->activeSelf());
  // Called directly, because the review panel in this scene has no button of its own.
  panel->GoReviewApp();
  EXPECT_FALSE(panel->reviewPanel->activeSelf());
  ASSERT_EQ(test.urls().urls().size(), 1u);
  EXPECT_EQ(test.urls().urls()[0], MyConstants::URL_STORE_QUORVEX_REVIEW);
  test.Restart(engine::TestRuntime::RestartMode::AfterCrash);
  // The done count goes into the same key that counts the prompts shown at the start, which is the
  // value the start scene looks at before it prompts again.
  EXPECT_EQ(engine::Prefs::Get().GetInt(MyConstants::PP_ASK_FOR_REVIEW_NR),
            Settings_PanelViewPresenter::kReviewDoneCount);
}

TEST_F(SettingsPanelTest, TheOtherAppsPanelReplacesTheSettingsAndItsEntriesOpenTheirStorePages) {
  Open();
  panel->otherAppsButton->onClick.Invoke();
  GameObject& others = *panel->otherAppsPanel;
  EXPECT_TRUE(others.activeSelf());
  EXPECT_FALSE(panelObject->activeSelf());
  test.Step();  // the entries wire themselves when they start

  // An empty link means that a click must open nothing, which here covers the near misses in
  // spelling and Tresqin.
  const std::vector<std::pair<std::string, std::string>> expected = {{"Wendra", MyConstants::URL_STORE_WENDRA},
                                                                     {"wendra", ""},
                                                                     {"Wendra ", ""},
                                                                     {"Strimo", MyConstants::URL_STORE_STRIMO},
                                                                     {"Tresqin", ""},
                                                                     {"Pellow", MyConstants::URL_STORE_PELLOW},
                                                                     {"Ombrel", MyConstants::URL_STORE_OMBREL},
                                                                     {"Dravel", MyConstants::URL_STORE_DRAVEL},
                                                                     {"Varnit", MyConstants::URL_STORE_VARNIT},
                                                                     {"Vurnap", MyConstants::URL_STORE_VURNAP}};
  for (const auto& [name, link] : expected) {
    // Cleared before each click, so the list holds only what this entry opened.
    test.urls().Clear();
    others.FindChild(name)->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(test.urls().urls(), link.empty() ? std::vector<std::string>{} : std::vector<std::string>{link}) << name;
  }
  // The loop compares the opened link with the constant itself and would pass whatever the
  // constant held; the literal pins its content.
  EXPECT_EQ(MyConstants::URL_STORE_STRIMO, "market://details?id=org.quorvex.tresqin");

  // Hidden by hand as a marker: Setup shows this button again, so finding it active after Back
  // proves that Setup ran.
  panel->emailButton->gameObject().SetActive(false);
  panel->otherAppsBackButton->onClick.Invoke();
  EXPECT_FALSE(others.activeSelf());
  EXPECT_TRUE(panelObject->activeSelf());
  EXPECT_TRUE(panel->emailButton->gameObject().activeSelf()) << "Setup ran again";
}

TEST_F(SettingsPanelTest, BackHidesThePanelAndExitQuitsTheApp) {
  Open();
  panel->exitButton->onClick.Invoke();
  // Quitting is only recorded as a request in the test runtime, so the test can go on and press
  // Back.
  EXPECT_TRUE(test.runtime().quitRequested());
  panel->backButton->onClick.Invoke();
  EXPECT_FALSE(panelObject->activeSelf());
}

}  // namespace
}  // namespace quorvex
