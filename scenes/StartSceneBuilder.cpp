/*
 * Registers the menu scene and puts it together from code. Registration pairs a loader, which
 * reads the pictures on the worker thread, with a builder that gets them back on the main thread
 * and creates the objects. The builder works in dependency order: managers first, then the canvas,
 * the topic menu, the message window and the panels that use that window, and last the controller
 * that joins the buttons to the panels. The pieces meet through the pointers and references that
 * the individual builders return, so a step can be moved only if what it takes already exists.
 */
#include "scenes/StartSceneBuilder.h"

#include "engine/services/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/world/Camera.h"
#include "layout/HideOnPlay.h"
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
constexpr float kWindowButtonHeight = 60.0f;
constexpr float kWindowButtonGap = 16.0f;
// Two buttons share the window's width; a lone one keeps a half and stands in the middle.
constexpr std::int32_t kWindowButtonsPerRow = 2;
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
  // Overlay gives back the inner panel; its parent is the dimmed layer. The presenter goes on that
  // parent, so window.gameObject() stands for the layer and the panel together when it is hidden
  // or moved.
  GameObject& panel = MenuWidgets::Overlay(StartSceneBuilder::kModalWindowName, canvas, kWindowSize);
  GameObject& root = *panel.parent();
  auto& window = root.AddComponent<Modal_WindowViewPresenter>();
  const Vector2 top = anchor::kTop;
  const Vector2 topLeft = anchor::kTopLeft;
  const Vector2 topRight = anchor::kTopRight;
  // The anchors span the panel's width, so the negative size is what is taken off it: one inset on
  // the left and one on the right. The title ends 44 below the inset, which clears the message at
  // 84 while the inset is at most 40.
  window.title = InterfaceFactory::HeadingObject(
      "Title", panel, {topLeft, topRight, top, {0.0f, -kWindowInset}, {-2.0f * kWindowInset, 44.0f}}, "");
  // The message runs from 84 to 204 below the top. In a panel 340 high the buttons begin at 340 -
  // 60 - kWindowInset, so the two stay apart while the inset is at most 76.
  window.message =
      MenuWidgets::PlainText("Message", panel, {topLeft, topRight, top, {0.0f, -84.0f}, {-2.0f * kWindowInset, 120.0f}},
                             "", TypeScale::kBody, Palette::kSubtleText);
  GameObject& buttons = InterfaceFactory::Rect(
      "Buttons", panel,
      {{0.0f, 0.0f}, {1.0f, 0.0f}, anchor::kBottom, {0.0f, kWindowInset}, {-2.0f * kWindowInset, kWindowButtonHeight}});
  auto& row = buttons.AddComponent<engine::GridLayoutGroup>();
  row.cellSize = {kWindowButtonHeight, kWindowButtonHeight};
  row.spacing = {kWindowButtonGap, 0.0f};
  row.childAlignment = engine::TextAnchor::MiddleCenter;
  MenuWidgets::ShareWidth(buttons, row, kWindowButtonsPerRow, false);
  // The second button comes first, so that a single first button sits in the
  // middle and a pair reads "Cancel, OK". Their captions are the caller's.
  const Placement cell = Placement::At(anchor::kTopLeft, {}, {kWindowButtonHeight, kWindowButtonHeight});
  window.button2 = InterfaceFactory::ButtonObject("Button2", buttons, cell, "", ButtonStyle::Neutral());
  window.button1 = InterfaceFactory::ButtonObject("Button1", buttons, cell, "", ButtonStyle::Primary());
  // The dimmed layer fades in; the panel slides in by itself.
  root.AddComponent<engine::CanvasGroup>();
  // The tween carries the presenter's own constant as its name, so the two must keep using the
  // same one. It runs from 0 to 1, that is from unseen to fully shown.
  MenuWidgets::NamedTween(root, Modal_WindowViewPresenter::kShowTween, engine::TweenAnimationKind::Fade, 0.0f, 1.0f,
                          kWindowFadeSeconds, engine::Ease::OutQuad);
  return window;
}

}  // namespace

std::vector<std::shared_ptr<engine::Sprite>> StartSceneBuilder::AvatarSprites(const StartSceneAssets& assets) {
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  for (const std::string& name : assets.avatarNames()) {
    // A name whose picture gives no sprite is skipped, so the list can be shorter than
    // avatarNames().
    if (auto sprite = assets.Picture(StartSceneAssets::AvatarPath(name), name)) sprites.push_back(std::move(sprite));
  }
  // Looking at the front is enough: the names come sorted and "Avatar_1_1" is the lowest valid
  // one. The emptiness test must stand first, because front() of an empty vector is undefined.
  const bool hasDefault = !sprites.empty() && sprites.front()->name == StartSceneAssets::kDefaultAvatar;
  if (!hasDefault) {
    // With "Avatar_1_2" and "Avatar_2_1" found, the result is the badge followed by those two. The
    // list is thus not empty even without content, which Build relies on when it takes
    // avatars.front().
    sprites.insert(sprites.begin(), GeneratedSprites::Badge(kDefaultAvatarColour, StartSceneAssets::kDefaultAvatar));
  }
  return sprites;
}

void StartSceneBuilder::Register(engine::SceneManager& scenes) {
  // The content folder is copied into the loader here, so the worker does not have to ask
  // Resources for it; Resources must therefore be up before registration.
  scenes.Register(
      kSceneName,
      [](engine::Scene&, const std::shared_ptr<void>& assets) {
        // The cast must name the type the loader returned, since a void pointer carries no check
        // of its own. Without assets nothing is built.
        if (assets) Build(*std::static_pointer_cast<StartSceneAssets>(assets));
      },
      [content = engine::Resources::Get().contentDir()](const engine::ProgressReporter& report)
          -> std::shared_ptr<void> { return StartSceneAssets::Load(content, report); });
}

void StartSceneBuilder::Build(const StartSceneAssets& assets) {
  GameObject::Create("Initialization").AddComponent<Initialization>();
  MakeCamera();
  // An event system that is already current is kept, so the scene does not add a second one.
  if (engine::EventSystem::current() == nullptr) GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
  auto& players = GameObject::Create("PlayerManager").AddComponent<PlayerManager>();
  GameObject::Create("ScoreManager").AddComponent<ScoreManager>();
  SceneSounds::Create();
  LoadingOverlay::Create();
  GameObject::Create("BackButtonExit").AddComponent<Android_BackButtonExit>();

  GameObject& canvas = MenuWidgets::Canvas(kCanvasName);
  // Every panel starts hidden, whatever state it is built in.
  auto& hidden = canvas.AddComponent<HideOnPlay>();
  InterfaceFactory::BackgroundObject("Background", canvas);
  // Menu and players panel share this one list, and its front, the default avatar, is the face the
  // player chip starts with.
  const std::vector<std::shared_ptr<engine::Sprite>> avatars = AvatarSprites(assets);
  const TopicMenuObjects menu = TopicMenuBuilder::Build(canvas, assets, avatars.front());
  players.playerPanel = *menu.playerPanel;

  // Built ahead of the players and settings panels because both take a reference to it, and put
  // back under the canvas once they exist.
  Modal_WindowViewPresenter& window = BuildModalWindow(canvas);
  GameObject& playersPanel = PlayersPanelBuilder::Build(canvas, avatars, players, window, *menu.menuTop);
  const SettingsObjects settings = SettingsPanelBuilder::Build(canvas, window);
  // The message window opens over every panel.
  window.gameObject().SetParent(&canvas, false);
  // The list is filled only now, when the panels exist. A new panel that should start hidden has
  // to be added here as well.
  hidden.windows.emplace_back(playersPanel);
  for (GameObject* panel : settings.panels) hidden.windows.emplace_back(*panel);
  hidden.windows.emplace_back(window.gameObject());

  // The controller comes last because its fields refer to objects from both the menu and the
  // settings builder.
  auto& controller = canvas.AddComponent<StartSceneController>();
  controller.settingsButton = *menu.settingsButton;
  controller.settings_PanelViewPresenter = *settings.settings;
  controller.playersButton = *menu.playersButton;
  controller.playersPanel = playersPanel;
  controller.reviewPanel = *settings.reviewPanel;
}

}  // namespace quorvex
