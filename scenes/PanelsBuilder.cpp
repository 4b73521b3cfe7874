#include "scenes/PanelsBuilder.h"

#include "engine/services/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "quiz/AllNoneController.h"
#include "quiz/GameConfigController.h"
#include "quiz/GameController.h"
#include "quiz/GameSceneNames.h"
#include "scenes/GamePalette.h"
#include "scenes/InterfaceFactory.h"
#include "scenes/PanelStyle.h"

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

constexpr Vector2 kRowSize{700.0f, 48.0f};
constexpr float kRowSpacing = 6.0f;
constexpr float kListTop = 96.0f;

void BuildTitleBar(PanelObjects& made, GameObject& canvas, const GameSceneLayout& layout) {
  GameObject& bar = InterfaceFactory::ImageObject("TitleBar", canvas, layout.titleBar, GamePalette::kTitleBar).gameObject();
  made.titleText = &InterfaceFactory::TextObject("Title", bar, Placement::Fill(), "", PanelStyle::kTitleFontSize);
  made.titleText->color = GamePalette::kTextOnColour;
  const float inset = (Layout::kTitleBarHeight - kBackButtonSize) * 0.5f;
  made.titleBack = &InterfaceFactory::ButtonObject(
      "BtnTitleBack", bar, {{0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {Layout::kMargin - inset, 0.0f}, {kBackButtonSize, kBackButtonSize}},
      PanelStyle::kBackArrow);
  PanelStyle::Tint(*made.titleBack, GamePalette::kStudyBand, GamePalette::kTextOnColour);
}

void BuildToFindPanel(PanelObjects& made, GameObject& canvas, const GameSceneLayout& layout) {
  // The holder is where the panel rests; the panel itself sits at anchored y 0
  // in it and slides up out of view and back.
  GameObject& holder = InterfaceFactory::Rect("ToFindHolder", canvas, layout.toFind);
  GameObject& panel = InterfaceFactory::ImageObject(
                          "ToFindPanel", holder, {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, Layout::kToFindHeight}},
                          GamePalette::kPanel)
                          .gameObject();
  panel.tag = GameSceneNames::kToFindPanelTag;
  made.text2Find = &InterfaceFactory::TextObject("Text2Find", panel, Placement::Fill(Layout::kGap), "", PanelStyle::kToFindFontSize);
  made.text2Find->color = GamePalette::kText;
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
    engine::Text& number = InterfaceFactory::TextObject(*columns[i].label, cell, {{0.0f, 0.4f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {}},
                                                        "", PanelStyle::kHeadingFontSize);
    number.color = GamePalette::kText;
    engine::Text& caption = InterfaceFactory::TextObject("Caption", cell, {{0.0f, 0.0f}, {1.0f, 0.4f}, {0.5f, 0.5f}, {}, {}},
                                                         PanelStyle::Term(columns[i].term), PanelStyle::kSmallFontSize);
    caption.color = GamePalette::kMutedText;
  }
}

void BuildStartPanel(PanelObjects& made, GameObject& side, GameController& controller) {
  GameObject& panel = InterfaceFactory::ImageObject("StartPanel", side, Placement::Fill(), Color::Clear()).gameObject();
  made.startPanel = &panel;
  const Ref<GameController> gc(controller);
  const Ref<GameObject> self(panel);

  float top = 0.0f;
  GameObject& levels = InterfaceFactory::Rect("LevelToggles", panel, Layout::Strip(top, kToggleRowHeight));
  auto& group = levels.AddComponent<engine::ToggleGroup>();
  engine::Toggle& basic = InterfaceFactory::ToggleObject("BtnBasic", levels, Layout::Cell(0, 2, Layout::kGap),
                                                         PanelStyle::Term("Basic"), false);
  engine::Toggle& advanced = InterfaceFactory::ToggleObject("BtnAdvanced", levels, Layout::Cell(1, 2, Layout::kGap),
                                                            PanelStyle::Term("Advanced"), true);
  basic.SetGroup(&group);
  advanced.SetGroup(&group);
  made.btnBasic = &basic.gameObject();
  made.btnAdvanced = &advanced.gameObject();
  made.basicLevelToggle = &basic;
  top += kToggleRowHeight + Layout::kGap;

  engine::Button& play =
      InterfaceFactory::ButtonObject("BtnPlay", panel, Layout::Strip(top, kBigButtonHeight), PanelStyle::Term("Play"));
  PanelStyle::Tint(play, GamePalette::kPrimary, GamePalette::kTextOnColour);
  PanelStyle::Bind(play, [gc, self] {
    if (gc) gc->StartGame(false);
    if (self) self->SetActive(false);
  });
  top += kBigButtonHeight + Layout::kGap;

  engine::Button& study =
      InterfaceFactory::ButtonObject("BtnStudy", panel, Layout::Strip(top, kBigButtonHeight), PanelStyle::Term("Study"));
  PanelStyle::Tint(study, GamePalette::kStudy, GamePalette::kTextOnColour);
  PanelStyle::Bind(study, [gc, self] {
    if (gc) gc->StartGame(true);
    if (self) self->SetActive(false);
  });
  top += kBigButtonHeight + Layout::kGap;

  engine::Button& sections =
      InterfaceFactory::ButtonObject("BtnSections", panel, Layout::Strip(top, kButtonHeight), PanelStyle::Term("Parts"));
  PanelStyle::Tint(sections, GamePalette::kNeutral, GamePalette::kNeutralText);
  top += kButtonHeight + kCountsGap;
  BuildCounts(panel, top);
}

// The row that the list clones once per section: a toggle on the row with
// its "sectionName" and "levelName" texts, bound to the controller with the row.
GameObject& BuildRowTemplate(GameObject& holder, GameController& controller) {
  engine::Toggle& toggle = InterfaceFactory::ToggleObject("SectionItem", holder, Placement::At({0.0f, 1.0f}, {}, kRowSize), "", true);
  GameObject& row = toggle.gameObject();
  row.GetComponent<engine::Image>()->color = GamePalette::kNeutral;
  engine::Text& name = InterfaceFactory::TextObject(GameSceneNames::kRowSectionName, row,
                                                    {{0.0f, 0.0f}, {0.7f, 1.0f}, {0.5f, 0.5f}, {28.0f, 0.0f}, {-56.0f, 0.0f}}, "",
                                                    PanelStyle::kBodyFontSize);
  name.alignment = engine::TextAnchor::MiddleLeft;
  name.color = GamePalette::kText;
  engine::Text& level = InterfaceFactory::TextObject(GameSceneNames::kRowLevelName, row,
                                                     {{0.7f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {}}, "", PanelStyle::kSmallFontSize);
  level.color = GamePalette::kMutedText;
  toggle.onValueChanged.AddPersistentListener([gc = Ref<GameController>(controller), self = Ref<GameObject>(row)](bool) {
    if (gc && self) gc->SectionItemChanged(*self);
  });
  return row;
}

void BuildConfigPanel(PanelObjects& made, GameObject& canvas, GameController& controller, std::size_t sectionCount) {
  GameObject& dim = InterfaceFactory::ImageObject("ConfigPanel", canvas, Placement::Fill(), GamePalette::kDim).gameObject();
  GameObject& card = InterfaceFactory::ImageObject("Card", dim, Placement::Fill(Layout::kMargin), GamePalette::kPanel).gameObject();
  made.configText = &InterfaceFactory::TextObject("ConfigText", card, Layout::Strip(Layout::kGap, 56.0f, 96.0f), "",
                                                  PanelStyle::kHeadingFontSize);
  made.configText->color = GamePalette::kText;
  engine::Button& back = InterfaceFactory::ButtonObject(
      "BtnBack", card, {kTopLeft, kTopLeft, {0.0f, 1.0f}, {Layout::kGap, -Layout::kGap}, {160.0f, kButtonHeight}},
      PanelStyle::Term("Back"));
  PanelStyle::Tint(back, GamePalette::kNeutral, GamePalette::kNeutralText);

  GameObject& scroll = InterfaceFactory::Rect(
      "SectionsScroll", card, {{0.5f, 0.0f}, {0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, -kListTop * 0.5f}, {kRowSize.x, -kListTop - Layout::kGap}});
  GameObject& viewport = InterfaceFactory::ImageObject("Viewport", scroll, Placement::Fill(), Color::Clear()).gameObject();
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

  engine::Button& allNoneButton = InterfaceFactory::ButtonObject(GameSceneNames::kAllNoneRow, list, Placement::At({0.0f, 1.0f}, {}, kRowSize),
                                                                 PanelStyle::Term("All / none"));
  PanelStyle::Tint(allNoneButton, GamePalette::kNeutralBand, GamePalette::kNeutralText);
  GameObject& allNoneRow = allNoneButton.gameObject();
  auto& allNone = allNoneRow.AddComponent<AllNoneController>();
  const Placement markPlace{{0.0f, 0.5f}, {0.0f, 0.5f}, {0.5f, 0.5f}, {28.0f, 0.0f}, {24.0f, 24.0f}};
  engine::Image& check = InterfaceFactory::ImageObject("CheckImage", allNoneRow, markPlace, GamePalette::kPrimary);
  engine::Image& dash = InterfaceFactory::ImageObject(
      "DashImage", allNoneRow, {markPlace.anchorMin, markPlace.anchorMax, markPlace.pivot, markPlace.position, {24.0f, 6.0f}},
      GamePalette::kNeutralText);
  check.raycastTarget = false;
  dash.raycastTarget = false;
  allNone.checkImage = check.gameObject();
  allNone.dashImage = dash.gameObject();
  PanelStyle::Bind(allNoneButton, [toggle = Ref<AllNoneController>(allNone)] {
    if (toggle) toggle->ClickOnButton();
  });
  made.allNone = &allNone;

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
  scaler.referenceResolution = GameSceneLayout::kReferenceResolution;
  scaler.matchWidthOrHeight = GameSceneLayout::kMatchWidthOrHeight;

  PanelObjects made;
  // In drawing order: the to-find panel slides out under the title bar.
  BuildToFindPanel(made, canvas, layout);
  GameObject& side = InterfaceFactory::Rect("SidePanel", canvas, layout.side);
  BuildStartPanel(made, side, controller);
  PlayPanelsBuilder::Build(made, controller, side, layout);
  BuildTitleBar(made, canvas, layout);
  BuildConfigPanel(made, canvas, controller, sectionCount);

  engine::Button& sections = *made.startPanel->FindChild("BtnSections")->GetComponent<engine::Button>();
  PanelStyle::Bind(sections, [config = Ref<GameConfigController>(*made.configPanel), start = Ref<GameObject>(*made.startPanel)] {
    if (config) config->Setup();
    if (start) start->SetActive(false);
  });
  return made;
}

}  // namespace quorvex
