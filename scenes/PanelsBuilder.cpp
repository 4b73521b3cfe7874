#include "scenes/PanelsBuilder.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "quiz/AllNoneController.h"
#include "quiz/GameConfigController.h"
#include "quiz/GameController.h"
#include "quiz/GameSceneNames.h"
#include "scenes/InterfaceFactory.h"
#include "scenes/PanelBindings.h"
#include "scenes/kit/KitMetrics.h"

namespace quorvex {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using Layout = GameSceneLayout;

constexpr Vector2 kTopLeft{0.0f, 1.0f};
constexpr float kBackButtonSize = 56.0f;
constexpr float kToggleRowHeight = 56.0f;
constexpr float kBigButtonHeight = 72.0f;
constexpr float kButtonHeight = 56.0f;
constexpr float kCountsHeight = 60.0f;
constexpr float kCountsGap = 12.0f;

constexpr Vector2 kRowSize{700.0f, 52.0f};
constexpr float kRowSpacing = 8.0f;
constexpr float kListTop = 96.0f;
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

void BuildTitleBar(PanelObjects& made, GameObject& canvas, GameController& controller, const GameSceneLayout& layout) {
  GameObject& bar = Plain("TitleBar", canvas, layout.titleBar, Palette::kStudy).gameObject();
  made.titleText = &InterfaceFactory::HeadingObject("Title", bar, Placement::Fill(), "", TypeScale::kTitle);
  made.titleText->color = Palette::kTextOnColour;
  const float inset = (Layout::kTitleBarHeight - kBackButtonSize) * 0.5f;
  engine::Button& back = InterfaceFactory::IconButtonObject(
      "BtnTitleBack", bar, {{0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {Layout::kMargin - inset, 0.0f}, {kBackButtonSize, kBackButtonSize}},
      "chevron-left", ButtonStyle::Study());
  PanelBindings::Bind(back, [gc = engine::Ref<GameController>(controller)] {
    if (gc) gc->GoStart();
  });
}

void BuildToFindPanel(PanelObjects& made, GameObject& canvas, const GameSceneLayout& layout) {
  // The holder is where the panel rests; the panel itself sits at anchored y 0
  // in it and slides up out of view and back.
  GameObject& holder = InterfaceFactory::Rect("ToFindHolder", canvas, layout.toFind);
  GameObject& panel = InterfaceFactory::CardObject(
                          "ToFindPanel", holder, {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, Layout::kToFindHeight}})
                          .gameObject();
  panel.tag = GameSceneNames::kToFindPanelTag;
  made.text2Find = &InterfaceFactory::HeadingObject("Text2Find", panel, Placement::Fill(Layout::kGap), "", TypeScale::kPanelHeading);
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
    GameObject& cell = InterfaceFactory::Rect(std::string("Count") + columns[i].term, counts, Layout::Cell(i, count, kCountsGap));
    engine::Text& number = InterfaceFactory::HeadingObject(*columns[i].label, cell, {{0.0f, 0.4f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {}}, "",
                                                           TypeScale::kButton);
    number.color = Palette::kText;
    engine::Text& caption = InterfaceFactory::TextObject("Caption", cell, {{0.0f, 0.0f}, {1.0f, 0.4f}, {0.5f, 0.5f}, {}, {}},
                                                         PanelBindings::Term(columns[i].term), TypeScale::kSmallestLabel);
    caption.color = Palette::kSubtleText;
  }
}

void BuildStartPanel(PanelObjects& made, GameObject& side, GameController& controller) {
  GameObject& panel = InterfaceFactory::Rect("StartPanel", side, Placement::Fill());
  made.startPanel = &panel;
  const Ref<GameController> gc(controller);
  const Ref<GameObject> self(panel);

  float top = 0.0f;
  GameObject& levels = InterfaceFactory::Rect("LevelToggles", panel, Layout::Strip(top, kToggleRowHeight));
  auto& group = levels.AddComponent<engine::ToggleGroup>();
  engine::Toggle& basic = InterfaceFactory::ToggleObject("BtnBasic", levels, Layout::Cell(0, 2, Layout::kGap),
                                                         PanelBindings::Term("Basic"), false);
  engine::Toggle& advanced = InterfaceFactory::ToggleObject("BtnAdvanced", levels, Layout::Cell(1, 2, Layout::kGap),
                                                            PanelBindings::Term("Advanced"), true);
  basic.SetGroup(&group);
  advanced.SetGroup(&group);
  made.btnBasic = &basic.gameObject();
  made.btnAdvanced = &advanced.gameObject();
  made.basicLevelToggle = &basic;
  top += kToggleRowHeight + Layout::kGap;

  engine::Button& play = InterfaceFactory::ButtonObject("BtnPlay", panel, Layout::Strip(top, kBigButtonHeight),
                                                        PanelBindings::Term("Play"), ButtonStyle::Primary(), "play");
  PanelBindings::Bind(play, [gc, self] {
    if (gc) gc->StartGame(false);
    if (self) self->SetActive(false);
  });
  top += kBigButtonHeight + Layout::kGap;

  engine::Button& study = InterfaceFactory::ButtonObject("BtnStudy", panel, Layout::Strip(top, kBigButtonHeight),
                                                         PanelBindings::Term("Study"), ButtonStyle::Study(), "study");
  PanelBindings::Bind(study, [gc, self] {
    if (gc) gc->StartGame(true);
    if (self) self->SetActive(false);
  });
  top += kBigButtonHeight + Layout::kGap;

  InterfaceFactory::ButtonObject("BtnSections", panel, Layout::Strip(top, kButtonHeight), PanelBindings::Term("Parts"),
                                 ButtonStyle::Neutral(), "list");
  top += kButtonHeight + kCountsGap;
  BuildCounts(panel, top);
}

// The row that the list clones once per section: a switch row with its
// "sectionName" and "levelName" texts, bound to the controller with the row.
GameObject& BuildRowTemplate(GameObject& holder, GameController& controller) {
  engine::Toggle& toggle = InterfaceFactory::ToggleObject("SectionItem", holder, Placement::At({0.0f, 1.0f}, {}, kRowSize), "", true);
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
  engine::Button& button = InterfaceFactory::ButtonObject(GameSceneNames::kAllNoneRow, list, Placement::At({0.0f, 1.0f}, {}, kRowSize),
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

void BuildConfigPanel(PanelObjects& made, GameObject& canvas, GameController& controller, std::size_t sectionCount) {
  GameObject& dim = Plain("ConfigPanel", canvas, Placement::Fill(), Palette::kBackdrop).gameObject();
  GameObject& card = InterfaceFactory::CardObject("Card", dim, Placement::Fill(Layout::kMargin)).gameObject();
  made.configText = &InterfaceFactory::HeadingObject("ConfigText", card, Layout::Strip(Layout::kGap, 56.0f, 200.0f), "");
  engine::Button& back =
      InterfaceFactory::ButtonObject("BtnBack", card, {kTopLeft, kTopLeft, {0.0f, 1.0f}, {Layout::kGap, -Layout::kGap}, {180.0f, kButtonHeight}},
                                     PanelBindings::Term("Back"), ButtonStyle::Neutral(), "chevron-left");

  GameObject& scroll = InterfaceFactory::Rect(
      "SectionsScroll", card, {{0.5f, 0.0f}, {0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, -kListTop * 0.5f}, {kRowSize.x, -kListTop - Layout::kGap}});
  GameObject& viewport = Plain("Viewport", scroll, Placement::Fill(), Color::Clear()).gameObject();
  const float listHeight = static_cast<float>(sectionCount + 1) * (kRowSize.y + kRowSpacing);
  GameObject& list = InterfaceFactory::Rect("SectionsListPanel", viewport, {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {}, {kRowSize.x, listHeight}});
  auto& grid = list.AddComponent<engine::GridLayoutGroup>();
  grid.cellSize = kRowSize;
  grid.spacing = {0.0f, kRowSpacing};
  grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid.SetConstraintCount(1);
  auto& scrolling = scroll.AddComponent<engine::ScrollRect>();
  scrolling.content = static_cast<engine::RectTransform&>(list.transform());
  scrolling.viewport = static_cast<engine::RectTransform&>(viewport.transform());
  scrolling.horizontal = false;
  made.sectionsListPanel = &list;
  BuildAllNoneRow(made, list);

  // The template waits in a hidden holder; its clones are active under the list.
  GameObject& templates = InterfaceFactory::Rect("Templates", card, Placement::Fill());
  made.sectionItemTemplate = &BuildRowTemplate(templates, controller);
  templates.SetActive(false);

  auto& config = dim.AddComponent<GameConfigController>();
  config.backButton = back;
  config.startPanel = *made.startPanel;
  config.gameController = controller;
  made.configPanel = &config;
  dim.SetActive(false);
}

}  // namespace

PanelObjects PanelsBuilder::Build(GameController& controller, std::size_t sectionCount, const GameSceneLayout& layout) {
  if (engine::EventSystem::current() == nullptr) GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
  GameObject& canvas = GameObject::CreateWith<engine::RectTransform>("Canvas");
  canvas.layer = engine::kLayerUI;
  canvas.AddComponent<engine::Canvas>().sortingOrder = 1;
  auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
  scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = KitMetrics::kReferenceResolution;
  scaler.matchWidthOrHeight = KitMetrics::kMatchWidthOrHeight;

  PanelObjects made;
  // In drawing order: the to-find panel slides out under the title bar.
  BuildToFindPanel(made, canvas, layout);
  GameObject& side = InterfaceFactory::Rect("SidePanel", canvas, layout.side);
  BuildStartPanel(made, side, controller);
  PlayPanelsBuilder::Build(made, controller, side, layout);
  BuildTitleBar(made, canvas, controller, layout);
  BuildConfigPanel(made, canvas, controller, sectionCount);

  engine::Button& sections = *made.startPanel->FindChild("BtnSections")->GetComponent<engine::Button>();
  PanelBindings::Bind(sections, [config = Ref<GameConfigController>(*made.configPanel), start = Ref<GameObject>(*made.startPanel)] {
    if (config) config->Setup();
    if (start) start->SetActive(false);
  });
  return made;
}

}  // namespace quorvex
