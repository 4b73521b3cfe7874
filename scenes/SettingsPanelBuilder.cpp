#include "scenes/SettingsPanelBuilder.h"

#include "engine/services/Localization.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ToggleGroup.h"
#include "scenes/GeneratedSprites.h"
#include "scenes/MenuWidgets.h"
#include "scenes/Palette.h"
#include "scenes/StartSceneAssets.h"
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

using engine::GameObject;
using engine::Ref;
using engine::Vector2;

using anchor::kTop;
using anchor::kTopLeft;
constexpr float kInset = 24.0f;
constexpr float kFirstRowTop = 80.0f;
constexpr float kRowHeight = 64.0f;
constexpr float kRowStep = 72.0f;
constexpr Vector2 kSettingsSize{680.0f, 604.0f};
constexpr Vector2 kActionSize{308.0f, 56.0f};
constexpr Vector2 kLanguageSize{520.0f, 508.0f};
constexpr float kLanguageRowHeight = 60.0f;
constexpr float kLanguageRowStep = 68.0f;
constexpr Vector2 kOtherAppsSize{680.0f, 404.0f};
constexpr Vector2 kAppEntrySize{304.0f, 64.0f};
constexpr Vector2 kReviewSize{560.0f, 392.0f};
constexpr float kBadgeSize = 44.0f;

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
// the name shown (the entry named "Strimo" stands for the Tresqin app).
constexpr std::pair<const char*, const char*> kOtherApps[] = {
    {"Wendra", "Wendra"}, {"Strimo", "Tresqin"}, {"Pellow", "Pellow"}, {"Ombrel", "Ombrel"},
    {"Dravel", "Dravel"}, {"Varnit", "Varnit"},  {"Vurnap", "Vurnap"}};
constexpr std::uint32_t kOtherAppColours[] = {0xFF9F43, 0x1CB0F6, 0xA66CFF, 0x20C997, 0xFF6B81, 0xFFC800, 0x5C7CFA};

Placement Row(float top, float width, float height) { return {kTop, kTop, kTop, {0.0f, -top}, {width, height}}; }

engine::Button& Hide(engine::Button& button, GameObject& panel) {
  MenuWidgets::Bind(button, [target = Ref<GameObject>(panel)] {
    if (target) target->SetActive(false);
  });
  return button;
}

GameObject& Root(GameObject& face) { return *face.parent()->parent(); }

// The hidden list the settings panel takes the language label from.
GameObject& LanguageLabels(GameObject& parent) {
  GameObject& list = InterfaceFactory::Rect("ListLanguages", parent, Placement::Fill());
  for (const engine::Language& language : engine::Localization::Get().languages()) {
    GameObject& row = InterfaceFactory::Rect(language.name, list, Placement::Fill());
    MenuWidgets::PlainText("Text", row, Placement::Fill(), SettingsPanelBuilder::OwnName(language.name), kBodyFontSize,
                           palette::kText);
  }
  list.SetActive(false);
  return list;
}

Language_PanelViewPresenter& BuildLanguagePanel(GameObject& canvas, const StartSceneAssets& assets) {
  GameObject& face = MenuWidgets::Overlay(SettingsPanelBuilder::kLanguageName, canvas, kLanguageSize);
  auto& panel = Root(face).AddComponent<Language_PanelViewPresenter>();
  panel.backButton = MenuWidgets::PanelHeader(face, kLanguageTerm, "LanguageBack", assets.Picture(StartSceneAssets::IconPath("back")));
  GameObject& rows = InterfaceFactory::Rect("Rows", face, Placement::Fill());
  auto& group = rows.AddComponent<engine::ToggleGroup>();
  float top = kFirstRowTop;
  for (const engine::Language& language : engine::Localization::Get().languages()) {
    // The row shows the language's own name, never a translation.
    engine::Toggle& row = MenuWidgets::OptionRow(language.name, rows, Row(top, kLanguageSize.x - 2.0f * kInset, kLanguageRowHeight),
                                                 SettingsPanelBuilder::OwnName(language.name));
    row.SetGroup(&group);
    row.gameObject().AddComponent<LanguageRow>();
    top += kLanguageRowStep;
  }
  panel.listLanguages = rows;
  Root(face).SetActive(false);
  return panel;
}

GameObject& BuildOtherAppsPanel(GameObject& canvas, const StartSceneAssets& assets, Settings_PanelViewPresenter& settings) {
  GameObject& face = MenuWidgets::Overlay(SettingsPanelBuilder::kOtherAppsName, canvas, kOtherAppsSize);
  settings.otherAppsBackButton =
      MenuWidgets::PanelHeader(face, kOtherAppsTerm, "OtherAppsBack", assets.Picture(StartSceneAssets::IconPath("back")));
  GameObject& list = InterfaceFactory::Rect("Apps", face, {{0.0f, 0.0f}, {1.0f, 1.0f}, kTop, {0.0f, -kFirstRowTop}, {-2.0f * kInset, -kFirstRowTop - kInset}});
  auto& grid = list.AddComponent<engine::GridLayoutGroup>();
  grid.cellSize = kAppEntrySize;
  grid.spacing = {16.0f, 12.0f};
  grid.childAlignment = engine::TextAnchor::UpperCenter;
  std::size_t index = 0;
  for (const auto& [objectName, shownName] : kOtherApps) {
    GameObject& entry = MenuWidgets::Slab(objectName, list, Placement::At(kTopLeft, {}, kAppEntrySize), MenuWidgets::kNeutral, 5.0f);
    engine::Image& badge = InterfaceFactory::ImageObject(
        "Badge", entry, {{0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {12.0f, 2.5f}, {kBadgeSize, kBadgeSize}},
        palette::Hex(kOtherAppColours[index++]));
    badge.sprite = GeneratedSprites::Disc();
    badge.raycastTarget = false;
    MenuWidgets::PlainText("Initial", badge.gameObject(), Placement::Fill(), std::string(shownName).substr(0, 1), kBodyFontSize,
                           palette::kTextOnColour);
    const float left = 24.0f + kBadgeSize;
    MenuWidgets::PlainText("Name", entry, {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.5f}, {left, 2.5f}, {-left - 12.0f, -5.0f}}, shownName,
                           kBodyFontSize, palette::kNeutralText, engine::TextAnchor::MiddleLeft);
    engine::Button& store = entry.AddComponent<engine::Button>();
    entry.AddComponent<OtherApp_ItemViewPresenter>().storeButton = store;
  }
  Root(face).SetActive(false);
  return Root(face);
}

GameObject& BuildReviewPanel(GameObject& canvas, const StartSceneAssets& assets, Settings_PanelViewPresenter& settings) {
  GameObject& face = MenuWidgets::Overlay(SettingsPanelBuilder::kReviewName, canvas, kReviewSize);
  GameObject& root = Root(face);
  engine::Image& star = InterfaceFactory::ImageObject("Star", face, Row(28.0f, 84.0f, 84.0f), palette::kHint);
  star.sprite = GeneratedSprites::Disc();
  star.raycastTarget = false;
  if (auto icon = assets.Picture(StartSceneAssets::IconPath("star"))) {
    MenuWidgets::Picture("Icon", star.gameObject(), Placement::Fill(14.0f), icon).color = palette::kTextOnColour;
  } else {
    MenuWidgets::PlainText("Glyph", star.gameObject(), Placement::Fill(), "\u2605", kTitleFontSize, palette::kTextOnColour);
  }
  MenuWidgets::TermText("Heading", face, Row(128.0f, kReviewSize.x - 2.0f * kInset, 44.0f), kReviewTitleTerm, kHeadingFontSize,
                        palette::kText);
  MenuWidgets::TermText("Message", face, Row(180.0f, kReviewSize.x - 3.0f * kInset, 80.0f), kReviewMessageTerm, kBodyFontSize,
                        palette::kSubtleText);
  const Vector2 bottom{0.5f, 0.0f};
  Hide(MenuWidgets::TermButton("NotNow", face, {bottom, bottom, bottom, {-124.0f, kInset}, {224.0f, 60.0f}}, kNotNowTerm,
                               MenuWidgets::kNeutral),
       root);
  engine::Button& rate = MenuWidgets::TermButton("RateNow", face, {bottom, bottom, bottom, {124.0f, kInset}, {224.0f, 60.0f}},
                                                 kRateNowTerm, MenuWidgets::kPrimary);
  MenuWidgets::Bind(rate, [panel = Ref<Settings_PanelViewPresenter>(settings)] {
    if (panel) panel->GoReviewApp();
  });
  root.SetActive(false);
  return root;
}

engine::Button& LanguageButton(GameObject& face, const StartSceneAssets& assets, float top, Settings_PanelViewPresenter& settings) {
  GameObject& row = MenuWidgets::Slab("LanguageButton", face, Row(top, kSettingsSize.x - 2.0f * kInset, kRowHeight),
                                      MenuWidgets::kNeutral, 5.0f);
  // Laid out like the switch rows above it.
  const auto icon = assets.Picture(StartSceneAssets::IconPath("language"));
  const float labelLeft = icon ? 72.0f : 24.0f;
  if (icon) MenuWidgets::Picture("Icon", row, {{0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {16.0f, 2.5f}, {40.0f, 40.0f}}, icon);
  MenuWidgets::TermText("Label", row, {{0.0f, 0.0f}, {0.5f, 1.0f}, {0.0f, 0.5f}, {labelLeft, 2.5f}, {-labelLeft, -5.0f}},
                        kLanguageTerm, kBodyFontSize, palette::kText, engine::TextAnchor::MiddleLeft);
  settings.languageText = MenuWidgets::PlainText("LanguageText", row, {{0.5f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.5f}, {-44.0f, 2.5f}, {-44.0f, -5.0f}},
                                                 "", kBodyFontSize, palette::kStudy, engine::TextAnchor::MiddleRight);
  MenuWidgets::PlainText("Chevron", row, {{1.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.5f}, {-12.0f, 2.5f}, {28.0f, -5.0f}}, "\u203A",
                         kHeadingFontSize, palette::kNeutralText);
  return row.AddComponent<engine::Button>();
}

}  // namespace

std::string SettingsPanelBuilder::OwnName(const std::string& language) {
  static const std::map<std::string, std::string, std::less<>> names = {
      {"English", "English"}, {"Spanish", "Espa\u00f1ol"}, {"German", "Deutsch"},
      {"French", "Fran\u00e7ais"}, {"Turkish", "T\u00fcrk\u00e7e"}, {"Portuguese", "Portugu\u00eas"}};
  const auto found = names.find(language);
  return found != names.end() ? found->second : language;
}

SettingsObjects SettingsPanelBuilder::Build(GameObject& canvas, const StartSceneAssets& assets, Modal_WindowViewPresenter& window) {
  GameObject& face = MenuWidgets::Overlay(kSettingsName, canvas, kSettingsSize);
  GameObject& root = Root(face);
  auto& settings = root.AddComponent<Settings_PanelViewPresenter>();
  settings.backButton = MenuWidgets::PanelHeader(face, kSettingsTerm, "SettingsBack", assets.Picture(StartSceneAssets::IconPath("back")));

  const float rowWidth = kSettingsSize.x - 2.0f * kInset;
  const std::pair<const char*, const char*> switches[] = {
      {kSoundTerm, "sound"}, {kVoicesTerm, "voice"}, {kInfoTerm, "study"}, {kLatinTerm, "labels"}};
  engine::Ref<engine::Toggle>* fields[] = {&settings.sound, &settings.voices, &settings.infoWhenFail, &settings.latin};
  float top = kFirstRowTop;
  for (std::size_t i = 0; i < std::size(switches); ++i) {
    const std::string name = std::string(switches[i].second) + "Toggle";
    *fields[i] = MenuWidgets::SwitchRow(name, face, Row(top, rowWidth, kRowHeight), switches[i].first,
                                        assets.Picture(StartSceneAssets::IconPath(switches[i].second)));
    top += kRowStep;
  }
  settings.languageButton = LanguageButton(face, assets, top, settings);
  top += kRowStep + 8.0f;

  const float left = -(kActionSize.x + 16.0f) * 0.5f;
  const float right = -left;
  const auto action = [&](const char* name, const char* term, float x, float y, const FaceColors& colors) -> engine::Button& {
    return MenuWidgets::TermButton(name, face, {kTop, kTop, kTop, {x, -y}, kActionSize}, term, colors);
  };
  settings.emailButton = action("EmailButton", kContactTerm, left, top, MenuWidgets::kNeutral);
  settings.reviewButton = action("ReviewButton", kRateTerm, right, top, MenuWidgets::kNeutral);
  settings.otherAppsButton = action("OtherAppsButton", kOtherAppsTerm, left, top + kActionSize.y + 12.0f, MenuWidgets::kNeutral);
  settings.exitButton = action("ExitButton", kQuitTerm, right, top + kActionSize.y + 12.0f,
                               {palette::kNeutral, palette::kNeutralBand, palette::kMiss});

  settings.listLanguages = LanguageLabels(face);
  settings.modal_WindowViewPresenter = window;
  settings.language_PanelViewPresenter = BuildLanguagePanel(canvas, assets);
  settings.otherAppsPanel = BuildOtherAppsPanel(canvas, assets, settings);
  GameObject& review = BuildReviewPanel(canvas, assets, settings);
  settings.reviewPanel = review;
  root.SetActive(false);
  return {&settings, &review};
}

}  // namespace quorvex
