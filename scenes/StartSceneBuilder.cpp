#include "scenes/StartSceneBuilder.h"

#include "engine/services/Resources.h"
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
#include "scenes/PlayersPanelBuilder.h"
#include "scenes/SceneSounds.h"
#include "scenes/SettingsPanelBuilder.h"
#include "scenes/StartSceneAssets.h"
#include "scenes/TopicMenuBuilder.h"
#include "scenes/kit/KitMetrics.h"
#include "shell/Initialization.h"
#include "shell/Modal_WindowViewPresenter.h"
#include "shell/Settings_PanelViewPresenter.h"
#include "shell/StartSceneController.h"

namespace quorvex {
namespace {

using engine::GameObject;
using engine::Vector2;

constexpr float kCameraDepth = -10.0f;
constexpr Vector2 kWindowSize{600.0f, 340.0f};
constexpr Vector2 kWindowButtonSize{240.0f, 60.0f};
constexpr float kWindowInset = KitMetrics::kSafeMargin;
constexpr float kWindowFadeSeconds = 0.25f;
// The stand-in for a missing default avatar.
constexpr engine::Color kDefaultAvatarColour = Palette::Hex(0xF6C7A1);

void MakeCamera() {
  GameObject& object = GameObject::Create("Main Camera");
  object.tag = std::string(engine::kMainCameraTag);
  object.transform().SetLocalPosition({0.0f, 0.0f, kCameraDepth});
  object.AddComponent<engine::Camera>().backgroundColor = Palette::kSkyBottom;
}

// The message window: title, message and up to two buttons, centred in a row.
Modal_WindowViewPresenter& BuildModalWindow(GameObject& canvas) {
  GameObject& panel = MenuWidgets::Overlay(StartSceneBuilder::kModalWindowName, canvas, kWindowSize);
  GameObject& root = *panel.parent();
  auto& window = root.AddComponent<Modal_WindowViewPresenter>();
  const Vector2 top = anchor::kTop;
  const float width = kWindowSize.x - 2.0f * kWindowInset;
  window.title =
      InterfaceFactory::HeadingObject("Title", panel, {top, top, top, {0.0f, -kWindowInset}, {width, 44.0f}}, "");
  window.message = MenuWidgets::PlainText("Message", panel, {top, top, top, {0.0f, -84.0f}, {width, 120.0f}}, "",
                                          TypeScale::kBody, Palette::kSubtleText);
  const Vector2 bottom = anchor::kBottom;
  GameObject& buttons = InterfaceFactory::Rect(
      "Buttons", panel, {bottom, bottom, bottom, {0.0f, kWindowInset}, {width, kWindowButtonSize.y}});
  auto& row = buttons.AddComponent<engine::GridLayoutGroup>();
  row.cellSize = kWindowButtonSize;
  row.spacing = {16.0f, 0.0f};
  row.constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
  row.SetConstraintCount(1);
  row.childAlignment = engine::TextAnchor::MiddleCenter;
  // The second button comes first, so that a single first button sits in the
  // middle and a pair reads "Cancel, OK". Their captions are the caller's.
  window.button2 = InterfaceFactory::ButtonObject(
      "Button2", buttons, Placement::At(anchor::kTopLeft, {}, kWindowButtonSize), "", ButtonStyle::Neutral());
  window.button1 = InterfaceFactory::ButtonObject(
      "Button1", buttons, Placement::At(anchor::kTopLeft, {}, kWindowButtonSize), "", ButtonStyle::Primary());
  // The dimmed layer fades in; the panel slides in by itself.
  root.AddComponent<engine::CanvasGroup>();
  MenuWidgets::NamedTween(root, Modal_WindowViewPresenter::kShowTween, engine::TweenAnimationKind::Fade, 0.0f, 1.0f,
                          kWindowFadeSeconds, engine::Ease::OutQuad);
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
      [content = engine::Resources::Get().contentDir()](const engine::ProgressReporter& report)
          -> std::shared_ptr<void> { return StartSceneAssets::Load(content, report); });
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

  GameObject& canvas = MenuWidgets::Canvas(kCanvasName);
  InterfaceFactory::BackgroundObject("Background", canvas);
  const std::vector<std::shared_ptr<engine::Sprite>> avatars = AvatarSprites(assets);
  const TopicMenuObjects menu = TopicMenuBuilder::Build(canvas, assets, avatars.front());
  players.playerPanel = *menu.playerPanel;

  Modal_WindowViewPresenter& window = BuildModalWindow(canvas);
  GameObject& playersPanel = PlayersPanelBuilder::Build(canvas, avatars, players, window);
  const SettingsObjects settings = SettingsPanelBuilder::Build(canvas, window);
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
