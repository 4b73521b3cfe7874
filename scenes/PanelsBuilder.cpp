#include "scenes/PanelsBuilder.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "layout/AdjustGridLayoutCellSize.h"
#include "layout/CanvasScaler_Controller.h"
#include "layout/FitCameraToArea.h"
#include "layout/HideOnPlay.h"
#include "layout/InertialScrollRect.h"
#include "layout/SplitPanelViewPresenter.h"
#include "quiz/AllNoneController.h"
#include "quiz/GameConfigController.h"
#include "quiz/GameController.h"
#include "quiz/GameSceneNames.h"
#include "scenes/CountCaption.h"
#include "scenes/InterfaceFactory.h"
#include "scenes/PanelBindings.h"
#include "scenes/SceneTweens.h"
#include "scenes/ToFindPrompt.h"
#include "scenes/kit/KitMetrics.h"
#include "scenes/kit/Shake.h"
#include "shell/LocalizedText.h"

namespace quorvex {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using Layout = GameSceneLayout;

constexpr Vector2 kTopLeft{0.0f, 1.0f};
constexpr float kBackButtonSize = 56.0f;
constexpr float kStartGap = 12.0f;
constexpr float kToggleRowHeight = 56.0f;
// The lit half of the level choice sits this far inside the choice's rounded bar.
constexpr float kSegmentInset = 5.0f;
constexpr float kBigButtonHeight = 64.0f;
constexpr float kButtonHeight = 52.0f;
constexpr float kCountsHeight = 56.0f;

constexpr float kHelpIconSize = 36.0f;
// A title on an accent lighter than this is dark text; on a darker one, white.
constexpr float kLightAccent = 0.6f;
// The back control on the title bar: a little lighter than the bar, with a darker band.
constexpr float kBackFaceLightening = 0.2f;
constexpr float kBackBandDarkening = 0.8f;

constexpr float kConfigBackWidth = 150.0f;
constexpr float kRowHeight = 52.0f;
constexpr float kRowSpacing = 8.0f;
constexpr float kListTop = 96.0f;
constexpr float kListInset = 24.0f;
// In a row of the sections list: the name, then the level, then the switch at the right.
constexpr float kRowNameShare = 0.55f;
constexpr float kRowLevelShare = 0.82f;
constexpr float kRowInset = 24.0f;
constexpr Vector2 kAllNoneMarkSize{28.0f, 28.0f};
constexpr Vector2 kAllNoneDashSize{24.0f, 6.0f};

// A plain rectangle of colour, without the kit's rounded shape.
engine::Image& Plain(const std::string& name, GameObject& parent, const Placement& placement, Color color) {
  engine::Image& image = InterfaceFactory::ImageObject(name, parent, placement, color);
  image.sprite = nullptr;
  image.type = engine::Image::Type::Simple;
  return image;
}

// Perceived lightness of a colour, 0 to 1.
float Lightness(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

Color Darker(Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

void BuildTitleBar(PanelObjects& made, GameObject& canvas, GameController& controller, Color accent) {
  GameObject& bar = Plain("TitleBar", canvas, Layout::Strip(0.0f, Layout::kTitleBarHeight), accent).gameObject();
  const Color ink = Lightness(accent) > kLightAccent ? Palette::kText : Palette::kTextOnColour;
  const float inset = (Layout::kTitleBarHeight - kBackButtonSize) * 0.5f;
  // The title keeps clear of the back control on both sides, so that it stays centred.
  const float titleInset = Layout::kMargin + kBackButtonSize + Layout::kGap;
  made.titleText = &InterfaceFactory::HeadingObject("Title", bar, Layout::Between({0.0f, 0.0f}, {1.0f, 1.0f}, {titleInset, 0.0f}, {-titleInset, 0.0f}),
                                                    "", TypeScale::kTitle);
  made.titleText->color = ink;
  const ButtonStyle backStyle{Palette::Lighter(accent, kBackFaceLightening), Darker(accent, kBackBandDarkening), ink};
  engine::Button& back = InterfaceFactory::IconButtonObject(
      "BtnTitleBack", bar, {{0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {Layout::kMargin - inset, 0.0f}, {kBackButtonSize, kBackButtonSize}},
      "chevron-left", backStyle);
  PanelBindings::Bind(back, [gc = engine::Ref<GameController>(controller)] {
    if (gc) gc->GoStart();
  });
}

// The line of the card that says what to do while the card names nothing,
// and the study hint, which lights the card up until the first pick.
void BuildPromptAndStudyHint(PanelObjects& made, GameObject& card) {
  const float room = Layout::kGap + kHelpIconSize + Layout::kGap;
  engine::Image& glow = InterfaceFactory::ImageObject("HelpStudy", card, Placement::Fill(), Palette::kHintSoft);
  glow.raycastTarget = false;
  SceneTweens::FadeIn(glow.gameObject(), GameSceneNames::kShowHelpStudy);
  glow.gameObject().GetComponent<engine::CanvasGroup>()->blocksRaycasts = false;
  InterfaceFactory::IconObject("Icon", glow.gameObject(), {{0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {Layout::kGap, 0.0f}, {kHelpIconSize, kHelpIconSize}},
                               "hint", Palette::kText);

  engine::Text& prompt = InterfaceFactory::TextObject(
      "Prompt", card, Layout::Between({0.0f, 0.0f}, {1.0f, 1.0f}, {room, Layout::kGap * 0.5f}, {-room, -Layout::kGap * 0.5f}), "",
      TypeScale::kBody);
  prompt.color = Palette::kNeutralText;
  prompt.wrap = true;
  auto& translation = prompt.gameObject().AddComponent<LocalizedText>();
  translation.term = "HelpStart";
  auto& shown = card.AddComponent<ToFindPrompt>();
  shown.prompt = prompt;
  shown.translation = translation;
  made.toFindPrompt = &shown;
}

// The to-find card at the top of the panels' area. Its holder clips the
// card's slides, so that the card slides out of sight under the picture's
// area or the title bar; the slot in it is where the card rests, and shakes.
void BuildToFindPanel(PanelObjects& made, GameObject& side) {
  const float room = Layout::kToFindShadowRoom;
  GameObject& holder = InterfaceFactory::Rect("ToFindHolder", side, Layout::Strip(-room, Layout::kToFindHeight + 2.0f * room, -room));
  holder.AddComponent<engine::RectMask2D>();
  // Away under the game-over panel, whose edges its shadow would show round, and back for the review.
  SceneTweens::FadeBetween(holder, GameSceneNames::kShowGameOver, 1.0f, 0.0f);
  SceneTweens::FadeBetween(holder, SceneTweens::kShowReviewBar, 0.0f, 1.0f);
  GameObject& slot = InterfaceFactory::Rect("ToFindSlot", holder, Placement::Fill(room));
  made.toFindShake = &slot.AddComponent<Shake>();
  GameObject& card =
      InterfaceFactory::CardObject("ToFindPanel", slot, {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, Layout::kToFindHeight}})
          .gameObject();
  card.tag = GameSceneNames::kToFindPanelTag;
  BuildPromptAndStudyHint(made, card);
  made.text2Find = &InterfaceFactory::HeadingObject("Text2Find", card, Placement::Fill(Layout::kGap), "", TypeScale::kPanelHeading);
  made.toFindPrompt->name = *made.text2Find;
}

void BuildCounts(GameObject& panel, float fromTop) {
  GameObject& counts = InterfaceFactory::Rect("Counts", panel, Layout::Strip(fromTop, kCountsHeight));
  const struct {
    const char* term;
    const std::string* label;
  } columns[] = {{"Basic", &GameSceneNames::kBasicCount},
                 {"Advanced", &GameSceneNames::kAdvancedCount},
                 {"Off", &GameSceneNames::kRemovedCount}};
  const int count = static_cast<int>(std::size(columns));
  for (int i = 0; i < count; ++i) {
    GameObject& cell = InterfaceFactory::Rect(std::string("Count") + columns[i].term, counts, Layout::Cell(i, count, kStartGap));
    engine::Text& number = InterfaceFactory::HeadingObject(*columns[i].label, cell, {{0.0f, 0.4f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {}}, "",
                                                           TypeScale::kButton);
    number.color = Palette::kText;
    engine::Text& caption = InterfaceFactory::TextObject("Caption", cell, {{0.0f, 0.0f}, {1.0f, 0.4f}, {0.5f, 0.5f}, {}, {}},
                                                         PanelBindings::Term(columns[i].term), TypeScale::kSmallestLabel);
    caption.color = Palette::kSubtleText;
    if (columns[i].label == &GameSceneNames::kRemovedCount) {
      auto& shownWithItsCount = cell.AddComponent<CountCaption>();
      shownWithItsCount.count = number;
      shownWithItsCount.caption = caption;
      caption.SetEnabled(false);  // nothing is switched off until the game says so
    }
  }
}

// One half of the level choice, a segmented control: the chosen level's
// half lights up in the study colour with white text.
engine::Toggle& LevelSegment(const std::string& name, GameObject& choice, int index, const std::string& caption, bool isOn) {
  GameObject& segment = InterfaceFactory::Rect(name, choice, Layout::Cell(index, 2, 0.0f));
  engine::Image& face = segment.AddComponent<engine::Image>();
  face.color = Color::Clear();  // takes the taps over the whole half
  engine::Image& lit = InterfaceFactory::ImageObject("Checkmark", segment, Placement::Fill(kSegmentInset), Palette::kStudy);
  lit.raycastTarget = false;
  engine::Text& label = InterfaceFactory::TextObject("Label", segment, Placement::Fill(kSegmentInset), caption, TypeScale::kBody);
  label.bold = true;
  label.wrap = false;
  const auto ink = [](bool on) { return on ? Palette::kTextOnColour : Palette::kNeutralText; };
  label.color = ink(isOn);
  engine::Toggle& toggle = segment.AddComponent<engine::Toggle>();
  toggle.graphic = lit;
  toggle.SetIsOnWithoutNotify(isOn);
  toggle.onValueChanged.AddPersistentListener([text = Ref<engine::Text>(label), ink](bool on) {
    if (text) text->color = ink(on);
  });
  return toggle;
}

void BuildStartPanel(PanelObjects& made, GameObject& below, GameController& controller) {
  GameObject& panel = InterfaceFactory::Rect("StartPanel", below, Placement::Fill());
  made.startPanel = &panel;
  const Ref<GameController> gc(controller);
  const Ref<GameObject> self(panel);
  const Ref<ToFindPrompt> prompt(*made.toFindPrompt);

  float top = 0.0f;
  GameObject& levels = InterfaceFactory::ImageObject("LevelToggles", panel, Layout::Strip(top, kToggleRowHeight), Palette::kNeutral)
                           .gameObject();
  auto& group = levels.AddComponent<engine::ToggleGroup>();
  engine::Toggle& basic = LevelSegment("BtnBasic", levels, 0, PanelBindings::Term("Basic"), false);
  engine::Toggle& advanced = LevelSegment("BtnAdvanced", levels, 1, PanelBindings::Term("Advanced"), true);
  basic.SetGroup(&group);
  advanced.SetGroup(&group);
  made.btnBasic = &basic.gameObject();
  made.btnAdvanced = &advanced.gameObject();
  made.basicLevelToggle = &basic;
  top += kToggleRowHeight + kStartGap;

  engine::Button& play = InterfaceFactory::ButtonObject("BtnPlay", panel, Layout::Strip(top, kBigButtonHeight),
                                                        PanelBindings::Term("Play"), ButtonStyle::Primary(), "play");
  PanelBindings::Bind(play, [gc, self, prompt] {
    if (prompt) prompt->SetTerm("HelpPlay");
    if (gc) gc->StartGame(false);
    if (self) self->SetActive(false);
  });
  top += kBigButtonHeight + kStartGap;

  engine::Button& study = InterfaceFactory::ButtonObject("BtnStudy", panel, Layout::Strip(top, kBigButtonHeight),
                                                         PanelBindings::Term("Study"), ButtonStyle::Study(), "study");
  PanelBindings::Bind(study, [gc, self, prompt] {
    if (prompt) prompt->SetTerm("HelpStudy");
    if (gc) gc->StartGame(true);
    if (self) self->SetActive(false);
  });
  top += kBigButtonHeight + kStartGap;

  InterfaceFactory::ButtonObject("BtnSections", panel, Layout::Strip(top, kButtonHeight), PanelBindings::Term("Parts"),
                                 ButtonStyle::Neutral(), "list");
  top += kButtonHeight + kStartGap;
  BuildCounts(panel, top);
}

// The row that the list clones once per section: a switch row with its
// "sectionName" and "levelName" texts, bound to the controller with the row.
GameObject& BuildRowTemplate(GameObject& holder, GameController& controller) {
  engine::Toggle& toggle = InterfaceFactory::ToggleObject("SectionItem", holder, Placement::At({0.0f, 1.0f}, {}, {kRowHeight, kRowHeight}), "", true);
  GameObject& row = toggle.gameObject();
  engine::Text& name = InterfaceFactory::TextObject(
      GameSceneNames::kRowSectionName, row, {{0.0f, 0.0f}, {kRowNameShare, 1.0f}, {0.5f, 0.5f}, {kRowInset * 0.5f, 0.0f}, {-kRowInset, 0.0f}},
      "", TypeScale::kBody);
  name.alignment = engine::TextAnchor::MiddleLeft;
  engine::Text& level = InterfaceFactory::TextObject(GameSceneNames::kRowLevelName, row,
                                                     {{kRowNameShare, 0.0f}, {kRowLevelShare, 1.0f}, {0.5f, 0.5f}, {}, {}}, "",
                                                     TypeScale::kSmallestLabel);
  level.color = Palette::kSubtleText;
  toggle.onValueChanged.AddPersistentListener([gc = Ref<GameController>(controller), self = Ref<GameObject>(row)](bool) {
    if (gc && self) gc->SectionItemChanged(*self);
  });
  return row;
}

void BuildAllNoneRow(PanelObjects& made, GameObject& list) {
  engine::Button& button = InterfaceFactory::ButtonObject(GameSceneNames::kAllNoneRow, list, Placement::At({0.0f, 1.0f}, {}, {kRowHeight, kRowHeight}),
                                                          PanelBindings::Term("All / none"), ButtonStyle::Neutral());
  GameObject& row = button.gameObject();
  auto& allNone = row.AddComponent<AllNoneController>();
  const Placement markPlace{{0.0f, 0.5f}, {0.0f, 0.5f}, {0.5f, 0.5f}, {kRowInset + kAllNoneMarkSize.x * 0.5f, 0.0f}, kAllNoneMarkSize};
  engine::Image& check = InterfaceFactory::IconObject("CheckImage", row, markPlace, "check", Palette::kPrimary);
  engine::Image& dash = InterfaceFactory::ImageObject(
      "DashImage", row, {markPlace.anchorMin, markPlace.anchorMax, markPlace.pivot, markPlace.position, kAllNoneDashSize},
      Palette::kNeutralText);
  dash.raycastTarget = false;
  allNone.checkImage = check.gameObject();
  allNone.dashImage = dash.gameObject();
  PanelBindings::Bind(button, [toggle = Ref<AllNoneController>(allNone)] {
    if (toggle) toggle->ClickOnButton();
  });
  made.allNone = &allNone;
}

// The sections list: one row per section (and the all/none row) under one
// another as wide as the list's view, scrolled with inertia.
void BuildSectionsList(PanelObjects& made, GameObject& card, GameController& controller, std::size_t sectionCount) {
  GameObject& scroll = InterfaceFactory::Rect(
      "SectionsScroll", card, Layout::Between({0.0f, 0.0f}, {1.0f, 1.0f}, {kListInset, Layout::kGap}, {-kListInset, -kListTop}));
  GameObject& viewport = Plain("Viewport", scroll, Placement::Fill(), Color::Clear()).gameObject();
  viewport.AddComponent<engine::RectMask2D>();
  const float listHeight = static_cast<float>(sectionCount + 1) * (kRowHeight + kRowSpacing);
  GameObject& list = InterfaceFactory::Rect("SectionsListPanel", viewport, {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {}, {0.0f, listHeight}});
  auto& grid = list.AddComponent<engine::GridLayoutGroup>();
  grid.cellSize = {kRowHeight, kRowHeight};
  grid.spacing = {0.0f, kRowSpacing};
  grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid.SetConstraintCount(1);
  // The rows take the list's width on every screen; their height stays.
  auto& rows = list.AddComponent<AdjustGridLayoutCellSize>();
  rows.grid = grid;
  rows.baseTransform = static_cast<engine::RectTransform&>(list.transform());
  rows.expand = AdjustGridLayoutCellSize::Axis::X;
  rows.ratioMode = AdjustGridLayoutCellSize::RatioMode::Free;
  auto& scrolling = scroll.AddComponent<InertialScrollRect>();
  scrolling.content = static_cast<engine::RectTransform&>(list.transform());
  scrolling.viewport = static_cast<engine::RectTransform&>(viewport.transform());
  scrolling.horizontal = false;
  made.sectionsListPanel = &list;
  BuildAllNoneRow(made, list);

  // The template waits in a hidden holder; its clones are active under the list.
  GameObject& templates = InterfaceFactory::Rect("Templates", card, Placement::Fill());
  made.sectionItemTemplate = &BuildRowTemplate(templates, controller);
  templates.SetActive(false);
}

void BuildConfigPanel(PanelObjects& made, GameObject& canvas, GameController& controller, std::size_t sectionCount) {
  GameObject& dim = Plain("ConfigPanel", canvas, Placement::Fill(), Palette::kBackdrop).gameObject();
  GameObject& card = InterfaceFactory::CardObject("Card", dim, Placement::Fill(Layout::kMargin)).gameObject();
  // The title keeps clear of the back control on both sides, so that it stays centred.
  const float titleInset = Layout::kGap + kConfigBackWidth + Layout::kGap * 0.5f;
  made.configText = &InterfaceFactory::HeadingObject("ConfigText", card, Layout::Strip(Layout::kGap, kButtonHeight, titleInset), "");
  engine::Button& back = InterfaceFactory::ButtonObject(
      "BtnBack", card, {kTopLeft, kTopLeft, {0.0f, 1.0f}, {Layout::kGap, -Layout::kGap}, {kConfigBackWidth, kButtonHeight}},
      PanelBindings::Term("Back"), ButtonStyle::Neutral(), "chevron-left");
  BuildSectionsList(made, card, controller, sectionCount);

  auto& config = dim.AddComponent<GameConfigController>();
  config.backButton = back;
  config.startPanel = *made.startPanel;
  config.gameController = controller;
  made.configPanel = &config;
}

engine::Canvas& BuildCanvas(PanelObjects& made) {
  GameObject& object = GameObject::CreateWith<engine::RectTransform>("Canvas");
  object.layer = engine::kLayerUI;
  auto& canvas = object.AddComponent<engine::Canvas>();
  canvas.sortingOrder = 1;
  auto& scaler = object.AddComponent<engine::CanvasScaler>();
  scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = KitMetrics::kReferenceResolution;
  scaler.matchWidthOrHeight = KitMetrics::kMatchWidthOrHeight;
  auto& aspect = object.AddComponent<CanvasScaler_Controller>();
  aspect.aspectRatioPortrait = Layout::kMatchPortrait;
  aspect.aspectRatioLandscapeTablet = Layout::kMatchLandscapeTablet;
  aspect.aspectRationLandscapeMobile = Layout::kMatchLandscapeMobile;
  made.hideOnPlay = &object.AddComponent<HideOnPlay>();
  made.canvas = &canvas;
  return canvas;
}

// The area below the title bar, split into the picture's area and the panels' area; answers the panels' area.
GameObject& BuildSplit(PanelObjects& made, GameObject& canvas) {
  GameObject& body = InterfaceFactory::Rect("Body", canvas, Layout::Between({0.0f, 0.0f}, {1.0f, 1.0f}, {}, {0.0f, -Layout::kTitleBarHeight}));
  GameObject& picture = InterfaceFactory::Rect("PictureArea", body, Placement::Fill());
  GameObject& side = InterfaceFactory::Rect("SidePanel", body, Placement::Fill(Layout::kMargin));
  auto& split = body.AddComponent<SplitPanelViewPresenter>();
  split.panel1 = static_cast<engine::RectTransform&>(picture.transform());
  split.panel2 = static_cast<engine::RectTransform&>(side.transform());
  split.panel1PercentPortrait = Layout::kPictureSharePortrait;
  split.panel1PercentLandscapeTablet = Layout::kPictureShareLandscapeTablet;
  split.panel1PercentLandscapeMobile = Layout::kPictureShareLandscapeMobile;
  auto& fit = picture.AddComponent<FitCameraToArea>();
  fit.fill = Layout::kPictureFill;
  made.pictureArea = &fit;
  return side;
}

}  // namespace

PanelObjects PanelsBuilder::Build(GameController& controller, std::size_t sectionCount, Color accent) {
  if (engine::EventSystem::current() == nullptr) GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
  PanelObjects made;
  GameObject& canvas = BuildCanvas(made).gameObject();
  GameObject& side = BuildSplit(made, canvas);
  // In drawing order: the to-find card slides out under the title bar.
  BuildToFindPanel(made, side);
  GameObject& below = InterfaceFactory::Rect(
      "Panels", side, Layout::Between({0.0f, 0.0f}, {1.0f, 1.0f}, {}, {0.0f, -(Layout::kToFindHeight + Layout::kGap)}));
  BuildStartPanel(made, below, controller);
  PlayPanelsBuilder::Build(made, controller, side, below);
  BuildTitleBar(made, canvas, controller, accent);
  BuildConfigPanel(made, canvas, controller, sectionCount);

  // Hidden from the start, whatever the build left shown; a slider that nothing moves keeps the mask over the view.
  GameObject& slider = InterfaceFactory::Rect("SectionsMaskSlider", canvas, Placement::Fill());
  made.maskSlider = &slider.AddComponent<engine::Slider>();
  made.maskSlider->interactable = false;
  made.maskSlider->SetMaxValue(100.0f);
  made.hideOnPlay->windows = {Ref<GameObject>(made.configPanel->gameObject()), Ref<GameObject>(slider)};

  engine::Button& sections = *made.startPanel->FindChild("BtnSections")->GetComponent<engine::Button>();
  PanelBindings::Bind(sections, [config = Ref<GameConfigController>(*made.configPanel), start = Ref<GameObject>(*made.startPanel)] {
    if (config) config->Setup();
    if (start) start->SetActive(false);
  });
  return made;
}

}  // namespace quorvex
