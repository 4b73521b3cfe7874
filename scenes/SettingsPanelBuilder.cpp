#include "scenes/SettingsPanelBuilder.h"

#include "engine/services/Localization.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ToggleGroup.h"
#include "scenes/MenuWidgets.h"
#include "scenes/kit/KitMetrics.h"
#include "shell/LanguageRow.h"
#include "shell/Language_PanelViewPresenter.h"
#include "shell/Modal_WindowViewPresenter.h"
#include "shell/OtherApp_ItemViewPresenter.h"
#include "shell/Settings_PanelViewPresenter.h"

#include <cstdint>
#include <iterator>
#include <map>
#include <utility>

namespace quorvex {
namespace {

using anchor::kTop;
using anchor::kTopLeft;
using engine::GameObject;
using engine::Ref;
using engine::Vector2;

constexpr float kInset = KitMetrics::kSafeMargin;
constexpr float kFirstRowTop = 84.0f;
constexpr float kRowHeight = 60.0f;
constexpr float kRowStep = 70.0f;
constexpr Vector2 kSettingsSize{680.0f, 612.0f};
constexpr Vector2 kActionSize{308.0f, 56.0f};
constexpr float kActionGap = 14.0f;
constexpr Vector2 kLanguageSize{520.0f, 520.0f};
constexpr float kLanguageRowHeight = 56.0f;
constexpr float kLanguageRowStep = 66.0f;
constexpr Vector2 kOtherAppsSize{680.0f, 412.0f};
constexpr Vector2 kAppEntrySize{304.0f, 64.0f};
constexpr Vector2 kReviewSize{560.0f, 400.0f};
constexpr float kAppBadgeSize = 44.0f;
constexpr float kStarSize = 84.0f;

constexpr const char* kSettingsTerm = "Settings";
constexpr const char* kSoundTerm = "Sound effects";
constexpr const char* kVoicesTerm = "Spoken names";
constexpr const char* kInfoTerm = "Show the name after a miss";
constexpr const char* kLatinTerm = "Latin names";
constexpr const char* kLanguageTerm = "Language";
constexpr const char* kContactTerm = "CONTACT";
constexpr const char* kRateTerm = "Rate us";
constexpr const char* kOtherAppsTerm = "Other apps";
constexpr const char* kQuitTerm = "Quit";
constexpr const char* kReviewTitleTerm = "Enjoying Quorvex?";
constexpr const char* kReviewMessageTerm = "A rating in the store helps other learners find Quorvex.";
constexpr const char* kRateNowTerm = "Rate now";
constexpr const char* kNotNowTerm = "Not now";

// The sibling apps: the entry's object name, which picks the store link, and
// the name shown (the entry named "Strimo" stands for the Tresqin app), with
// the colour of its badge.
struct OtherApp {
  const char* objectName;
  const char* shownName;
  std::uint32_t colour;
};
constexpr OtherApp kOtherApps[] = {{"Wendra", "Wendra", 0xFF9F43}, {"Strimo", "Tresqin", 0x1CB0F6},
                                   {"Pellow", "Pellow", 0xA66CFF}, {"Ombrel", "Ombrel", 0x20C997},
                                   {"Dravel", "Dravel", 0xFF6B81}, {"Varnit", "Varnit", 0xFFC800},
                                   {"Vurnap", "Vurnap", 0x5C7CFA}};

Placement Row(float top, float width, float height) { return {kTop, kTop, kTop, {0.0f, -top}, {width, height}}; }

void Hide(engine::Button& button, GameObject& panel) {
  MenuWidgets::Bind(button, [target = Ref<GameObject>(panel)] {
    if (target) target->SetActive(false);
  });
}

// The overlay around a panel made by MenuWidgets::Overlay.
GameObject& Root(GameObject& panel) { return *panel.parent(); }

// The hidden list the settings panel takes the language label from.
GameObject& LanguageLabels(GameObject& parent) {
  GameObject& list = InterfaceFactory::Rect("ListLanguages", parent, Placement::Fill());
  for (const engine::Language& language : engine::Localization::Get().languages()) {
    GameObject& row = InterfaceFactory::Rect(language.name, list, Placement::Fill());
    MenuWidgets::PlainText("Text", row, Placement::Fill(), SettingsPanelBuilder::OwnName(language.name));
  }
  list.SetActive(false);
  return list;
}

Language_PanelViewPresenter& BuildLanguagePanel(GameObject& canvas) {
  GameObject& panel = MenuWidgets::Overlay(SettingsPanelBuilder::kLanguageName, canvas, kLanguageSize);
  auto& presenter = Root(panel).AddComponent<Language_PanelViewPresenter>();
  presenter.backButton = MenuWidgets::PanelHeader(panel, kLanguageTerm, "LanguageBack");
  GameObject& rows = InterfaceFactory::Rect("Rows", panel, Placement::Fill());
  auto& group = rows.AddComponent<engine::ToggleGroup>();
  float top = kFirstRowTop;
  for (const engine::Language& language : engine::Localization::Get().languages()) {
    // The row shows the language's own name, never a translation.
    engine::Toggle& row =
        MenuWidgets::OptionRow(language.name, rows, Row(top, kLanguageSize.x - 2.0f * kInset, kLanguageRowHeight),
                               SettingsPanelBuilder::OwnName(language.name));
    row.SetGroup(&group);
    row.gameObject().AddComponent<LanguageRow>();
    top += kLanguageRowStep;
  }
  presenter.listLanguages = rows;
  return presenter;
}

GameObject& BuildOtherAppsPanel(GameObject& canvas, Settings_PanelViewPresenter& settings) {
  GameObject& panel = MenuWidgets::Overlay(SettingsPanelBuilder::kOtherAppsName, canvas, kOtherAppsSize);
  settings.otherAppsBackButton = MenuWidgets::PanelHeader(panel, kOtherAppsTerm, "OtherAppsBack");
  GameObject& list = InterfaceFactory::Rect(
      "Apps", panel,
      {{0.0f, 0.0f}, {1.0f, 1.0f}, kTop, {0.0f, -kFirstRowTop}, {-2.0f * kInset, -kFirstRowTop - kInset}});
  auto& grid = list.AddComponent<engine::GridLayoutGroup>();
  grid.cellSize = kAppEntrySize;
  grid.spacing = {16.0f, 12.0f};
  grid.childAlignment = engine::TextAnchor::UpperCenter;
  for (const OtherApp& app : kOtherApps) {
    engine::Button& store = MenuWidgets::ContentButton(app.objectName, list, Placement::At(kTopLeft, {}, kAppEntrySize),
                                                       ButtonStyle::Neutral());
    GameObject& face = MenuWidgets::ButtonFace(store);
    engine::Image& badge = MenuWidgets::Badge(
        "Badge", face, {anchor::kLeft, anchor::kLeft, anchor::kLeft, {12.0f, 0.0f}, {kAppBadgeSize, kAppBadgeSize}},
        Palette::Hex(app.colour), "apps");
    badge.raycastTarget = false;
    const float left = 24.0f + kAppBadgeSize;
    MenuWidgets::PlainText("Name", face,
                           {{0.0f, 0.0f}, {1.0f, 1.0f}, anchor::kLeft, {left, 0.0f}, {-left - 12.0f, 0.0f}},
                           app.shownName, TypeScale::kBody, Palette::kNeutralText, engine::TextAnchor::MiddleLeft)
        .bold = true;
    store.gameObject().AddComponent<OtherApp_ItemViewPresenter>().storeButton = store;
  }
  return Root(panel);
}

GameObject& BuildReviewPanel(GameObject& canvas, Settings_PanelViewPresenter& settings) {
  GameObject& panel = MenuWidgets::Overlay(SettingsPanelBuilder::kReviewName, canvas, kReviewSize);
  GameObject& root = Root(panel);
  MenuWidgets::Badge("Star", panel, Row(28.0f, kStarSize, kStarSize), Palette::kHint, "star");
  MenuWidgets::TermHeading("Heading", panel, Row(128.0f, kReviewSize.x - 2.0f * kInset, 44.0f), kReviewTitleTerm);
  MenuWidgets::TermText("Message", panel, Row(180.0f, kReviewSize.x - 3.0f * kInset, 84.0f), kReviewMessageTerm,
                        TypeScale::kBody, Palette::kSubtleText);
  const Vector2 bottom = anchor::kBottom;
  const Vector2 buttonSize{224.0f, 60.0f};
  const float x = buttonSize.x * 0.5f + 12.0f;
  Hide(MenuWidgets::TermButton("NotNow", panel, {bottom, bottom, bottom, {-x, kInset}, buttonSize}, kNotNowTerm,
                               ButtonStyle::Neutral()),
       root);
  engine::Button& rate = MenuWidgets::TermButton("RateNow", panel, {bottom, bottom, bottom, {x, kInset}, buttonSize},
                                                 kRateNowTerm, ButtonStyle::Primary());
  MenuWidgets::Bind(rate, [presenter = Ref<Settings_PanelViewPresenter>(settings)] {
    if (presenter) presenter->GoReviewApp();
  });
  return root;
}

// The row that opens the language panel, with the current language at its right.
engine::Button& LanguageButton(GameObject& panel, float top, Settings_PanelViewPresenter& settings) {
  engine::Button& button = MenuWidgets::ContentButton(
      "LanguageButton", panel, Row(top, kSettingsSize.x - 2.0f * kInset, kRowHeight), ButtonStyle::Neutral());
  GameObject& face = MenuWidgets::ButtonFace(button);
  const float padding = KitMetrics::kButtonPadding;
  constexpr float kIconSize = 36.0f;
  InterfaceFactory::IconObject("Icon", face,
                               {anchor::kLeft, anchor::kLeft, anchor::kLeft, {padding, 0.0f}, {kIconSize, kIconSize}},
                               "language", Palette::kStudy);
  const float labelLeft = 2.0f * padding + kIconSize;
  MenuWidgets::TermText("Label", face,
                        {{0.0f, 0.0f}, {0.55f, 1.0f}, anchor::kLeft, {labelLeft, 0.0f}, {-labelLeft, 0.0f}},
                        kLanguageTerm, TypeScale::kBody, Palette::kText, engine::TextAnchor::MiddleLeft);
  engine::Text& current = MenuWidgets::PlainText(
      "LanguageText", face, {{0.55f, 0.0f}, {1.0f, 1.0f}, anchor::kRight, {-48.0f, 0.0f}, {-48.0f, 0.0f}}, "",
      TypeScale::kBody, Palette::kStudy, engine::TextAnchor::MiddleRight);
  current.bold = true;
  settings.languageText = current;
  InterfaceFactory::IconObject("Chevron", face,
                               {anchor::kRight, anchor::kRight, anchor::kRight, {-padding, 0.0f}, {28.0f, 28.0f}},
                               "chevron-right", Palette::kNeutralText);
  return button;
}

}  // namespace

std::string SettingsPanelBuilder::OwnName(const std::string& language) {
  static const std::map<std::string, std::string, std::less<>> names = {
      {"English", "English"},      {"Spanish", "Espa\u00f1ol"},     {"German", "Deutsch"},
      {"French", "Fran\u00e7ais"}, {"Turkish", "T\u00fcrk\u00e7e"}, {"Portuguese", "Portugu\u00eas"}};
  const auto found = names.find(language);
  return found != names.end() ? found->second : language;
}

SettingsObjects SettingsPanelBuilder::Build(GameObject& canvas, Modal_WindowViewPresenter& window) {
  GameObject& panel = MenuWidgets::Overlay(kSettingsName, canvas, kSettingsSize);
  GameObject& root = Root(panel);
  auto& settings = root.AddComponent<Settings_PanelViewPresenter>();
  settings.backButton = MenuWidgets::PanelHeader(panel, kSettingsTerm, "SettingsBack");

  const float rowWidth = kSettingsSize.x - 2.0f * kInset;
  const std::pair<const char*, const char*> switches[] = {
      {kSoundTerm, "sound"}, {kVoicesTerm, "voice"}, {kInfoTerm, "info"}, {kLatinTerm, "labels"}};
  engine::Ref<engine::Toggle>* fields[] = {&settings.sound, &settings.voices, &settings.infoWhenFail, &settings.latin};
  float top = kFirstRowTop;
  for (std::size_t i = 0; i < std::size(switches); ++i) {
    *fields[i] = MenuWidgets::SwitchRow(std::string(switches[i].second) + "Toggle", panel,
                                        Row(top, rowWidth, kRowHeight), switches[i].first, switches[i].second);
    top += kRowStep;
  }
  settings.languageButton = LanguageButton(panel, top, settings);
  top += kRowStep + 10.0f;

  const float x = (kActionSize.x + kActionGap) * 0.5f;
  const auto action = [&](const char* name, const char* term, float left, float y, const ButtonStyle& style,
                          std::string_view icon) -> engine::Button& {
    return MenuWidgets::TermButton(name, panel, {kTop, kTop, kTop, {left, -y}, kActionSize}, term, style, icon);
  };
  const float second = top + kActionSize.y + kActionGap;
  settings.emailButton = action("EmailButton", kContactTerm, -x, top, ButtonStyle::Neutral(), "mail");
  settings.reviewButton = action("ReviewButton", kRateTerm, x, top, ButtonStyle::Neutral(), "star");
  settings.otherAppsButton = action("OtherAppsButton", kOtherAppsTerm, -x, second, ButtonStyle::Neutral(), "apps");
  settings.exitButton =
      action("ExitButton", kQuitTerm, x, second, {Palette::kNeutral, Palette::kNeutralBand, Palette::kMiss}, "close");

  settings.listLanguages = LanguageLabels(panel);
  settings.modal_WindowViewPresenter = window;
  settings.language_PanelViewPresenter = BuildLanguagePanel(canvas);
  settings.otherAppsPanel = BuildOtherAppsPanel(canvas, settings);
  GameObject& review = BuildReviewPanel(canvas, settings);
  settings.reviewPanel = review;
  return {&settings, &review};
}

}  // namespace quorvex
