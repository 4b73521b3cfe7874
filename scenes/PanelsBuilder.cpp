#include "scenes/PanelsBuilder.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "quiz/AllNoneController.h"
#include "quiz/GameConfigController.h"
#include "quiz/GameController.h"
#include "quiz/Score_PanelViewPresenter.h"
#include "scenes/InterfaceFactory.h"

namespace quorvex {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vector2;

constexpr Vector2 kReferenceResolution{1280.0f, 720.0f};
constexpr float kMatchWidthOrHeight = 0.5f;

constexpr Vector2 kTop{0.5f, 1.0f};
constexpr Vector2 kTopLeft{0.0f, 1.0f};
constexpr Vector2 kTopRight{1.0f, 1.0f};
constexpr Vector2 kBottom{0.5f, 0.0f};

constexpr Color kPanelColor{1.0f, 1.0f, 1.0f, 0.9f};
constexpr Color kRowColor{0.9f, 0.9f, 0.9f, 1.0f};
constexpr Color kMarkColor{0.2f, 0.2f, 0.2f, 1.0f};

constexpr Vector2 kButtonSize{200.0f, 60.0f};
constexpr Vector2 kRowSize{700.0f, 44.0f};
constexpr float kRowSpacing = 4.0f;
constexpr int kTitleFontSize = 32;
constexpr int kToFindFontSize = 28;

// A scene binding of a button: persistent, copied with the scene.
template <class Fn>
void Bind(engine::Button& button, Fn fn) {
  button.onClick.AddPersistentListener(std::move(fn));
}

engine::Text& CountLabel(const std::string& name, GameObject& parent, Vector2 position) {
  return InterfaceFactory::TextObject(name, parent, Placement::At({0.5f, 0.5f}, position, {120.0f, 40.0f}), "");
}

void BuildStartPanel(PanelObjects& made, GameObject& canvas, GameController& controller) {
  GameObject& panel = InterfaceFactory::ImageObject("StartPanel", canvas,
                                                    {kBottom, kBottom, {0.5f, 0.0f}, {0.0f, 20.0f}, {940.0f, 220.0f}},
                                                    kPanelColor)
                          .gameObject();
  made.startPanel = &panel;
  const Ref<GameController> gc(controller);
  const Ref<GameObject> self(panel);

  engine::Button& play = InterfaceFactory::ButtonObject("BtnPlay", panel, Placement::At({0.5f, 0.5f}, {-340.0f, 50.0f}, kButtonSize), "Play");
  Bind(play, [gc, self] {
    if (gc) gc->StartGame(false);
    if (self) self->SetActive(false);
  });
  engine::Button& study = InterfaceFactory::ButtonObject("BtnStudy", panel, Placement::At({0.5f, 0.5f}, {-120.0f, 50.0f}, kButtonSize), "Study");
  Bind(study, [gc, self] {
    if (gc) gc->StartGame(true);
    if (self) self->SetActive(false);
  });

  GameObject& levels = InterfaceFactory::Rect("LevelToggles", panel, Placement::At({0.5f, 0.5f}, {220.0f, 50.0f}, {440.0f, 60.0f}));
  auto& group = levels.AddComponent<engine::ToggleGroup>();
  engine::Toggle& basic = InterfaceFactory::ToggleObject("BtnBasic", levels, Placement::At({0.5f, 0.5f}, {-110.0f, 0.0f}, kButtonSize), "Basic", false);
  engine::Toggle& advanced = InterfaceFactory::ToggleObject("BtnAdvanced", levels, Placement::At({0.5f, 0.5f}, {110.0f, 0.0f}, kButtonSize), "Advanced", true);
  basic.SetGroup(&group);
  advanced.SetGroup(&group);
  made.btnBasic = &basic.gameObject();
  made.btnAdvanced = &advanced.gameObject();
  made.basicLevelToggle = &basic;

  CountLabel("Basic Nr", panel, {-110.0f, -50.0f});
  CountLabel("Advanced Nr", panel, {110.0f, -50.0f});
  CountLabel("Removed Sections Nr", panel, {330.0f, -50.0f});
}

// The row that the list clones once per section: a toggle on the row with
// its "sectionName" and "levelName" texts, bound to the controller with the row.
GameObject& BuildRowTemplate(GameObject& holder, GameController& controller) {
  engine::Toggle& toggle = InterfaceFactory::ToggleObject("SectionItem", holder, Placement::At({0.0f, 1.0f}, {}, kRowSize), "", true);
  GameObject& row = toggle.gameObject();
  row.GetComponent<engine::Image>()->color = kRowColor;
  InterfaceFactory::TextObject("sectionName", row, {{0.0f, 0.0f}, {0.7f, 1.0f}, {0.5f, 0.5f}, {20.0f, 0.0f}, {-40.0f, 0.0f}}, "");
  InterfaceFactory::TextObject("levelName", row, {{0.7f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {}}, "");
  toggle.onValueChanged.AddPersistentListener([gc = Ref<GameController>(controller), self = Ref<GameObject>(row)](bool) {
    if (gc && self) gc->SectionItemChanged(*self);
  });
  return row;
}

void BuildConfigPanel(PanelObjects& made, GameObject& canvas, GameController& controller, std::size_t sectionCount) {
  GameObject& panel = InterfaceFactory::ImageObject("ConfigPanel", canvas, Placement::Fill(40.0f), kPanelColor).gameObject();
  made.configText = &InterfaceFactory::TextObject("ConfigText", panel, {kTop, kTop, {0.5f, 1.0f}, {0.0f, -10.0f}, {800.0f, 50.0f}}, "", kTitleFontSize);
  engine::Button& back = InterfaceFactory::ButtonObject("BtnBack", panel, {kTopLeft, kTopLeft, {0.0f, 1.0f}, {10.0f, -10.0f}, kButtonSize}, "Back");

  GameObject& scroll = InterfaceFactory::Rect("SectionsScroll", panel, {{0.5f, 0.0f}, {0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, -35.0f}, {kRowSize.x, -90.0f}});
  GameObject& viewport = InterfaceFactory::ImageObject("Viewport", scroll, Placement::Fill(), Color::Clear()).gameObject();
  const float listHeight = static_cast<float>(sectionCount + 1) * (kRowSize.y + kRowSpacing);
  GameObject& list = InterfaceFactory::Rect("SectionsListPanel", viewport, {kTop, kTop, {0.5f, 1.0f}, {}, {kRowSize.x, listHeight}});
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

  engine::Button& allNoneButton = InterfaceFactory::ButtonObject(AllNoneController::kAllNoneRowName, list, Placement::At({0.0f, 1.0f}, {}, kRowSize), "All / None");
  GameObject& allNoneRow = allNoneButton.gameObject();
  auto& allNone = allNoneRow.AddComponent<AllNoneController>();
  const Placement markPlace{{0.0f, 0.5f}, {0.0f, 0.5f}, {0.5f, 0.5f}, {20.0f, 0.0f}, {24.0f, 24.0f}};
  engine::Image& check = InterfaceFactory::ImageObject("CheckImage", allNoneRow, markPlace, kMarkColor);
  engine::Image& dash = InterfaceFactory::ImageObject("DashImage", allNoneRow, {markPlace.anchorMin, markPlace.anchorMax, markPlace.pivot, markPlace.position, {24.0f, 6.0f}}, kMarkColor);
  check.raycastTarget = false;
  dash.raycastTarget = false;
  allNone.checkImage = check.gameObject();
  allNone.dashImage = dash.gameObject();
  Bind(allNoneButton, [toggle = Ref<AllNoneController>(allNone)] {
    if (toggle) toggle->ClickOnButton();
  });
  made.allNone = &allNone;

  // The template waits in a hidden holder; its clones are active under the list.
  GameObject& templates = InterfaceFactory::Rect("Templates", panel, Placement::Fill());
  made.sectionItemTemplate = &BuildRowTemplate(templates, controller);
  templates.SetActive(false);

  auto& config = panel.AddComponent<GameConfigController>();
  config.backButton = back;
  config.startPanel = *made.startPanel;
  config.gameController = controller;
  made.configPanel = &config;
  panel.SetActive(false);
}

}  // namespace

PanelObjects PanelsBuilder::Build(GameController& controller, std::size_t sectionCount) {
  if (engine::EventSystem::current() == nullptr) GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
  GameObject& canvas = GameObject::CreateWith<engine::RectTransform>("Canvas");
  canvas.layer = engine::kLayerUI;
  canvas.AddComponent<engine::Canvas>().sortingOrder = 1;
  auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
  scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = kReferenceResolution;
  scaler.matchWidthOrHeight = kMatchWidthOrHeight;

  PanelObjects made;
  made.titleText = &InterfaceFactory::TextObject("Title", canvas, {kTopLeft, kTopLeft, {0.0f, 1.0f}, {20.0f, -10.0f}, {500.0f, 50.0f}}, "", kTitleFontSize);

  GameObject& toFind = InterfaceFactory::ImageObject("ToFindPanel", canvas, {kTop, kTop, {0.5f, 1.0f}, {}, {600.0f, 80.0f}}, kPanelColor).gameObject();
  toFind.tag = "ToFindPanel";
  made.text2Find = &InterfaceFactory::TextObject("Text2Find", toFind, Placement::Fill(), "", kToFindFontSize);

  BuildStartPanel(made, canvas, controller);
  BuildConfigPanel(made, canvas, controller, sectionCount);

  engine::Button& sections = InterfaceFactory::ButtonObject("BtnSections", *made.startPanel, Placement::At({0.5f, 0.5f}, {-340.0f, -50.0f}, kButtonSize), "Sections");
  Bind(sections, [config = Ref<GameConfigController>(*made.configPanel), start = Ref<GameObject>(*made.startPanel)] {
    if (config) config->Setup();
    if (start) start->SetActive(false);
  });

  GameObject& score = InterfaceFactory::Rect("ScorePanel", canvas, {kTopRight, kTopRight, {1.0f, 1.0f}, {-20.0f, -10.0f}, {300.0f, 60.0f}});
  made.scorePanel = &score.AddComponent<Score_PanelViewPresenter>();
  made.imageFrontBack1 = &InterfaceFactory::ImageObject("ImageFrontBack1", canvas, {kTopRight, kTopRight, {1.0f, 1.0f}, {-20.0f, -80.0f}, {60.0f, 60.0f}}, Color::White());
  return made;
}

}  // namespace quorvex
