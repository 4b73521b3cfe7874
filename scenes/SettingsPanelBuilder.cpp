#include "scenes/SettingsPanelBuilder.h"

#include "engine/services/Localization.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ToggleGroup.h"
#include "layout/HideInPlenvik.h"
#include "layout/ShowInPlatform.h"
#include "scenes/MenuWidgets.h"
#include "scenes/kit/KitMetrics.h"
#include "shell/LanguageRow.h"
#include "shell/Language_PanelViewPresenter.h"
#include "shell/Modal_WindowViewPresenter.h"
#include "shell/OtherApp_ItemViewPresenter.h"
#include "shell/Settings_PanelViewPresenter.h"

#include <algorithm>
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

// The settings panel in two halves of three rows each, side by side on a
// landscape screen, one above the other on a portrait one: the sound, the
// spoken names and the name after a miss; then the Latin names, the language
// and the actions, two a row.
constexpr int kRowsPerHalf = 3;
constexpr float kHalfHeight = kRowsPerHalf * kRowStep - (kRowStep - kRowHeight);
constexpr float kHalvesGap = kRowStep - kRowHeight;
constexpr float kLanguageRowTop = kRowStep;
constexpr float kActionsTop = 2.0f * kRowStep;
constexpr float kActionsHeight = 2.0f * kRowHeight + kHalvesGap;
constexpr float kMoreHeight = kActionsTop + kActionsHeight;
constexpr float kSettingsBodyPortrait = kHalfHeight + kHalvesGap + kMoreHeight;
constexpr Vector2 kSettingsLandscape{1040.0f, kFirstRowTop + kMoreHeight + kInset};
constexpr Vector2 kSettingsPortrait{680.0f, kFirstRowTop + kSettingsBodyPortrait + kInset};
constexpr std::int32_t kActionsPerRow = 2;

constexpr float kLanguageWidth = 520.0f;
constexpr float kLanguageRowHeight = 56.0f;
constexpr float kLanguageRowStep = 66.0f;
// The other apps in two columns that share the panel's width.
constexpr std::int32_t kAppColumns = 2;
constexpr float kAppEntryHeight = 64.0f;
constexpr Vector2 kAppSpacing{16.0f, 12.0f};
constexpr Vector2 kReviewSize{560.0f, 400.0f};
constexpr float kAppBadgeSize = 44.0f;
constexpr float kStarSize = 84.0f;
constexpr float kReviewButtonHeight = 60.0f;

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

// A rectangle `height` tall, `top` below the top of a panel, across it less the panel's margins.
Placement PanelRow(float top, float height) {
  return {kTopLeft, anchor::kTopRight, kTop, {0.0f, -top}, {-2.0f * kInset, height}};
}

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
  const auto& languages = engine::Localization::Get().languages();
  const float rowsHeight =
      static_cast<float>(languages.size()) * kLanguageRowStep - (kLanguageRowStep - kLanguageRowHeight);
  GameObject& panel = MenuWidgets::Overlay(SettingsPanelBuilder::kLanguageName, canvas,
                                           {kLanguageWidth, kFirstRowTop + std::max(rowsHeight, 0.0f) + kInset});
  auto& presenter = Root(panel).AddComponent<Language_PanelViewPresenter>();
  presenter.backButton = MenuWidgets::PanelHeader(panel, kLanguageTerm, "LanguageBack");
  GameObject& rows = InterfaceFactory::Rect("Rows", panel, Placement::Fill());
  auto& group = rows.AddComponent<engine::ToggleGroup>();
  float top = kFirstRowTop;
  for (const engine::Language& language : languages) {
    // The row shows the language's own name, never a translation.
    engine::Toggle& row = MenuWidgets::OptionRow(language.name, rows, PanelRow(top, kLanguageRowHeight),
                                                 SettingsPanelBuilder::OwnName(language.name));
    row.SetGroup(&group);
    row.gameObject().AddComponent<LanguageRow>();
    top += kLanguageRowStep;
  }
  presenter.listLanguages = rows;
  return presenter;
}

GameObject& BuildOtherAppsPanel(GameObject& canvas, Settings_PanelViewPresenter& settings) {
  constexpr auto kRows = static_cast<float>((std::size(kOtherApps) + kAppColumns - 1) / kAppColumns);
  constexpr float kListHeight = kRows * kAppEntryHeight + (kRows - 1.0f) * kAppSpacing.y;
  GameObject& panel =
      MenuWidgets::Overlay(SettingsPanelBuilder::kOtherAppsName, canvas, {720.0f, kFirstRowTop + kListHeight + kInset});
  settings.otherAppsBackButton = MenuWidgets::PanelHeader(panel, kOtherAppsTerm, "OtherAppsBack");
  GameObject& list = InterfaceFactory::Rect("Apps", panel, PanelRow(kFirstRowTop, kListHeight));
  auto& grid = list.AddComponent<engine::GridLayoutGroup>();
  grid.cellSize = {kAppEntryHeight, kAppEntryHeight};
  grid.spacing = kAppSpacing;
  grid.childAlignment = engine::TextAnchor::UpperCenter;
  MenuWidgets::ShareWidth(list, grid, kAppColumns, false);
  const Vector2 entrySize{kAppEntryHeight, kAppEntryHeight};
  for (const OtherApp& app : kOtherApps) {
    engine::Button& store = MenuWidgets::ContentButton(app.objectName, list, Placement::At(kTopLeft, {}, entrySize),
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

// The review prompt stands in a holder of its own that the partner edition
// hides when the scene starts: that edition is not sold through the store,
// so it never asks for a rating, and the prompt cannot flash up before it goes.
GameObject& BuildReviewPanel(GameObject& canvas, Settings_PanelViewPresenter& settings) {
  GameObject& holder = InterfaceFactory::Rect("ReviewPrompt", canvas, Placement::Fill());
  holder.AddComponent<HideInPlenvik>();
  GameObject& panel = MenuWidgets::Overlay(SettingsPanelBuilder::kReviewName, holder, kReviewSize);
  GameObject& root = Root(panel);
  MenuWidgets::Badge("Star", panel, {kTop, kTop, kTop, {0.0f, -28.0f}, {kStarSize, kStarSize}}, Palette::kHint, "star");
  MenuWidgets::TermHeading("Heading", panel, PanelRow(128.0f, 44.0f), kReviewTitleTerm);
  MenuWidgets::TermText("Message", panel, PanelRow(180.0f, 84.0f), kReviewMessageTerm, TypeScale::kBody,
                        Palette::kSubtleText);
  // The two buttons share the panel's width, half each, with a gap between.
  constexpr float kHalfGap = 8.0f;
  const Vector2 size{-kInset - kHalfGap, kReviewButtonHeight};
  Hide(MenuWidgets::TermButton("NotNow", panel,
                               {{0.0f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {(kInset - kHalfGap) * 0.5f, kInset}, size},
                               kNotNowTerm, ButtonStyle::Neutral()),
       root);
  engine::Button& rate = MenuWidgets::TermButton(
      "RateNow", panel, {{0.5f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {(kHalfGap - kInset) * 0.5f, kInset}, size},
      kRateNowTerm, ButtonStyle::Primary());
  MenuWidgets::Bind(rate, [presenter = Ref<Settings_PanelViewPresenter>(settings)] {
    if (presenter) presenter->GoReviewApp();
  });
  return root;
}

// The row that opens the language panel, with the current language at its right.
engine::Button& LanguageButton(GameObject& half, float top, Settings_PanelViewPresenter& settings) {
  engine::Button& button =
      MenuWidgets::ContentButton("LanguageButton", half, MenuWidgets::Row(top, kRowHeight), ButtonStyle::Neutral());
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
  GameObject& panel = MenuWidgets::Overlay(kSettingsName, canvas, kSettingsLandscape, kSettingsPortrait);
  GameObject& root = Root(panel);
  auto& settings = root.AddComponent<Settings_PanelViewPresenter>();
  settings.backButton = MenuWidgets::PanelHeader(panel, kSettingsTerm, "SettingsBack");
  const MenuWidgets::Halves halves =
      MenuWidgets::SplitBody(panel, kFirstRowTop, (kHalfHeight + kHalvesGap) / kSettingsBodyPortrait);
  GameObject& switchesHalf = *halves.first;
  GameObject& moreHalf = *halves.second;
  switchesHalf.name = "Switches";
  moreHalf.name = "More";

  struct Switch {
    const char* term;
    const char* icon;
    engine::Ref<engine::Toggle>* field;
    GameObject* half;
    float top;
  };
  const Switch switches[] = {{kSoundTerm, "sound", &settings.sound, &switchesHalf, 0.0f},
                             {kVoicesTerm, "voice", &settings.voices, &switchesHalf, kRowStep},
                             {kInfoTerm, "info", &settings.infoWhenFail, &switchesHalf, 2.0f * kRowStep},
                             {kLatinTerm, "labels", &settings.latin, &moreHalf, 0.0f}};
  for (const Switch& row : switches) {
    *row.field = MenuWidgets::SwitchRow(std::string(row.icon) + "Toggle", *row.half,
                                        MenuWidgets::Row(row.top, kRowHeight), row.term, row.icon);
  }
  settings.languageButton = LanguageButton(moreHalf, kLanguageRowTop, settings);

  // The actions, two a row sharing the half's width; a hidden one leaves no gap.
  GameObject& actions = InterfaceFactory::Rect("Actions", moreHalf, MenuWidgets::Row(kActionsTop, kActionsHeight));
  auto& grid = actions.AddComponent<engine::GridLayoutGroup>();
  grid.cellSize = {kRowHeight, kRowHeight};
  grid.spacing = {kHalvesGap, kHalvesGap};
  MenuWidgets::ShareWidth(actions, grid, kActionsPerRow, false);
  const auto action = [&](const char* name, const char* term, const ButtonStyle& style,
                          std::string_view icon) -> engine::Button& {
    engine::Button& button = MenuWidgets::TermButton(
        name, actions, Placement::At(kTopLeft, {}, {kRowHeight, kRowHeight}), term, style, icon);
    // One size for the four captions, small enough for the longest translation.
    button.gameObject().FindChild("Text")->GetComponent<engine::Text>()->fontSize = TypeScale::kBody;
    return button;
  };
  settings.emailButton = action("EmailButton", kContactTerm, ButtonStyle::Neutral(), "mail");
  settings.reviewButton = action("ReviewButton", kRateTerm, ButtonStyle::Neutral(), "star");
  settings.otherAppsButton = action("OtherAppsButton", kOtherAppsTerm, ButtonStyle::Neutral(), "apps");
  settings.exitButton =
      action("ExitButton", kQuitTerm, {Palette::kNeutral, Palette::kNeutralBand, Palette::kMiss}, "close");
  // The partner edition is not sold through the store: no rating, no store links to the other apps.
  settings.reviewButton->gameObject().AddComponent<HideInPlenvik>();
  settings.otherAppsButton->gameObject().AddComponent<HideInPlenvik>();
  // A phone's app is left through the system (the back key, the home screen),
  // never quit from within; only the desktop games offer to quit.
  auto& exitPlatforms = settings.exitButton->gameObject().AddComponent<ShowInPlatform>();
  exitPlatforms.OSX = true;
  exitPlatforms.windows = true;

  settings.listLanguages = LanguageLabels(panel);
  settings.modal_WindowViewPresenter = window;
  settings.language_PanelViewPresenter = BuildLanguagePanel(canvas);
  settings.otherAppsPanel = BuildOtherAppsPanel(canvas, settings);
  GameObject& review = BuildReviewPanel(canvas, settings);
  settings.reviewPanel = review;
  return {&settings,
          &review,
          {&root, &settings.language_PanelViewPresenter->gameObject(), settings.otherAppsPanel.Get(), &review}};
}

}  // namespace quorvex
