#include "scenes/StartSceneBuilder.h"

#include "engine/services/Resources.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/world/Camera.h"
#include "platform/Android_BackButtonExit.h"
#include "players/PlayerManager.h"
#include "players/ScoreManager.h"
#include "scenes/GeneratedSprites.h"
#include "scenes/LoadingOverlay.h"
#include "scenes/MenuWidgets.h"
#include "scenes/Palette.h"
#include "scenes/PlayersPanelBuilder.h"
#include "scenes/SceneSounds.h"
#include "scenes/SettingsPanelBuilder.h"
#include "scenes/StartSceneAssets.h"
#include "scenes/TopicMenuBuilder.h"
#include "shell/Initialization.h"
#include "shell/Modal_WindowViewPresenter.h"
#include "shell/Settings_PanelViewPresenter.h"
#include "shell/StartSceneController.h"

namespace quorvex {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr float kCameraDepth = -10.0f;
constexpr Vector2 kWindowSize{600.0f, 340.0f};
constexpr Vector2 kWindowButtonSize{240.0f, 60.0f};
constexpr float kWindowInset = 24.0f;
constexpr float kWindowShowSeconds = 0.25f;
constexpr engine::Color kDefaultAvatarColour = palette::Hex(0xF6C7A1);

void MakeCamera() {
  GameObject& object = GameObject::Create("Main Camera");
  object.tag = std::string(engine::kMainCameraTag);
  object.transform().SetLocalPosition({0.0f, 0.0f, kCameraDepth});
  object.AddComponent<engine::Camera>().backgroundColor = palette::kSkyBottom;
}

GameObject& MakeCanvas() {
  GameObject& canvas = MenuWidgets::Canvas(StartSceneBuilder::kCanvasName);
  engine::Image& sky = InterfaceFactory::ImageObject("Background", canvas, Placement::Fill(), engine::Color::White());
  sky.sprite = GeneratedSprites::VerticalGradient(palette::kSkyTop, palette::kSkyBottom);
  return canvas;
}

// The message window: title, message and up to two buttons, centred in a row.
Modal_WindowViewPresenter& BuildModalWindow(GameObject& canvas) {
  GameObject& face = MenuWidgets::Overlay(StartSceneBuilder::kModalWindowName, canvas, kWindowSize);
  GameObject& panel = *face.parent();
  GameObject& root = *panel.parent();
  auto& window = root.AddComponent<Modal_WindowViewPresenter>();
  const Vector2 top{0.5f, 1.0f};
  window.title = MenuWidgets::PlainText("Title", face, {top, top, top, {0.0f, -kWindowInset}, {kWindowSize.x - 2.0f * kWindowInset, 44.0f}},
                                        "", kHeadingFontSize, palette::kText);
  window.message = MenuWidgets::PlainText("Message", face, {top, top, top, {0.0f, -84.0f}, {kWindowSize.x - 2.0f * kWindowInset, 120.0f}},
                                          "", kBodyFontSize, palette::kSubtleText);
  const Vector2 bottom{0.5f, 0.0f};
  GameObject& buttons = InterfaceFactory::Rect("Buttons", face, {bottom, bottom, bottom, {0.0f, kWindowInset},
                                                                 {kWindowSize.x - 2.0f * kWindowInset, kWindowButtonSize.y}});
  auto& row = buttons.AddComponent<engine::GridLayoutGroup>();
  row.cellSize = kWindowButtonSize;
  row.spacing = {16.0f, 0.0f};
  row.constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
  row.SetConstraintCount(1);
  row.childAlignment = engine::TextAnchor::MiddleCenter;
  // The second button comes first, so that a single first button sits in the middle and a pair reads "Cancel, OK".
  // Their captions are the caller's.
  window.button2 = MenuWidgets::PlainButton("Button2", buttons, Placement::At({0.0f, 1.0f}, {}, kWindowButtonSize), "",
                                            MenuWidgets::kNeutral);
  window.button1 = MenuWidgets::PlainButton("Button1", buttons, Placement::At({0.0f, 1.0f}, {}, kWindowButtonSize), "",
                                            MenuWidgets::kPrimary);
  root.AddComponent<engine::CanvasGroup>();
  MenuWidgets::NamedTween(root, Modal_WindowViewPresenter::kShowTween, engine::TweenAnimationKind::Fade, 0.0f, 1.0f,
                          kWindowShowSeconds, engine::Ease::OutQuad);
  MenuWidgets::NamedTween(panel, Modal_WindowViewPresenter::kShowTween, engine::TweenAnimationKind::Scale,
                          Vector3{0.9f, 0.9f, 1.0f}, Vector3{1.0f, 1.0f, 1.0f}, kWindowShowSeconds, engine::Ease::OutBack);
  return window;
}

}  // namespace

std::vector<std::shared_ptr<engine::Sprite>> StartSceneBuilder::AvatarSprites(const StartSceneAssets& assets) {
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  for (const std::string& name : assets.avatarNames()) {
    if (auto sprite = assets.Picture(StartSceneAssets::AvatarPath(name), name)) sprites.push_back(std::move(sprite));
  }
  const bool hasDefault = !sprites.empty() && sprites.front()->name == StartSceneAssets::kDefaultAvatar;
  if (!hasDefault) {
    sprites.insert(sprites.begin(), GeneratedSprites::Badge(kDefaultAvatarColour, StartSceneAssets::kDefaultAvatar));
  }
  return sprites;
}

void StartSceneBuilder::Register(engine::SceneManager& scenes) {
  scenes.Register(
      kSceneName,
      [](engine::Scene&, const std::shared_ptr<void>& assets) {
        if (assets) Build(*std::static_pointer_cast<StartSceneAssets>(assets));
      },
      [content = engine::Resources::Get().contentDir()](const engine::ProgressReporter& report) -> std::shared_ptr<void> {
        return StartSceneAssets::Load(content, report);
      });
}

void StartSceneBuilder::Build(const StartSceneAssets& assets) {
  GameObject::Create("Initialization").AddComponent<Initialization>();
  MakeCamera();
  if (engine::EventSystem::current() == nullptr) GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
  auto& players = GameObject::Create("PlayerManager").AddComponent<PlayerManager>();
  GameObject::Create("ScoreManager").AddComponent<ScoreManager>();
  SceneSounds::Create();
  LoadingOverlay::Create();
  GameObject::Create("BackButtonExit").AddComponent<Android_BackButtonExit>();

  GameObject& canvas = MakeCanvas();
  const std::vector<std::shared_ptr<engine::Sprite>> avatars = AvatarSprites(assets);
  const TopicMenuObjects menu = TopicMenuBuilder::Build(canvas, assets, avatars.front());
  players.playerPanel = *menu.playerPanel;

  Modal_WindowViewPresenter& window = BuildModalWindow(canvas);
  GameObject& playersPanel = PlayersPanelBuilder::Build(canvas, assets, avatars, players, window);
  const SettingsObjects settings = SettingsPanelBuilder::Build(canvas, assets, window);
  // The message window opens over every panel.
  window.gameObject().SetParent(&canvas, false);

  auto& controller = canvas.AddComponent<StartSceneController>();
  controller.settingsButton = *menu.settingsButton;
  controller.settings_PanelViewPresenter = *settings.settings;
  controller.playersButton = *menu.playersButton;
  controller.playersPanel = playersPanel;
  controller.reviewPanel = *settings.reviewPanel;
}

}  // namespace quorvex
