/*
 * Registers a scene for each topic that has content, and builds that scene's objects when it is
 * loaded. Registration stores two callbacks: one decodes the topic folder into GameSceneAssets,
 * the other receives that result and calls Build. Build creates the managers, the board and the
 * panels, then hands their parts to the GameController, which is the hub of the finished scene.
 * WireLayout joins board and panels, so it can run once both exist.
 */
#include "scenes/GameSceneBuilder.h"

#include "catalogue/MyConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/Resources.h"
#include "players/PlayerManager.h"
#include "players/ScoreManager.h"
#include "quiz/AllNoneController.h"
#include "quiz/GameController.h"
#include "quiz/GameOver_PanelViewPresenter.h"
#include "quiz/PinchController.h"
#include "quiz/Score_PanelViewPresenter.h"
#include "scenes/BoardBuilder.h"
#include "scenes/InterfaceSizeKeeper.h"
#include "scenes/LabelLayout.h"
#include "scenes/kit/Shake.h"
#include "engine/world/Animator.h"
#include "layout/FitCameraToArea.h"
#include "layout/HideOnPlay.h"
#include "layout/AdjustMaskToScreen.h"
#include "scenes/GameSprites.h"
#include "scenes/LoadingOverlay.h"
#include "scenes/kit/InterfaceSprites.h"
#include "scenes/kit/Palette.h"
#include "scenes/PanelsBuilder.h"
#include "scenes/SceneSounds.h"

#include <utility>

namespace quorvex {
namespace {

constexpr int kTurnIconPixels = 64;

// The turn control's icon of a view: the interface's icon, else one drawn here.
std::shared_ptr<engine::Sprite> TurnIcon(const char* icon, bool fromTheBack) {
  // An icon from the interface set wins; the drawn person appears when that lookup gives null.
  if (std::shared_ptr<engine::Sprite> sprite = InterfaceSprites::Get().Icon(icon)) return sprite;
  return GameSprites::Person(kTurnIconPixels, Palette::kNeutralText, fromTheBack);
}

}  // namespace

std::vector<std::string> GameSceneBuilder::RegisterTopics(engine::SceneManager& scenes) {
  std::vector<std::string> registered;
  const engine::Resources& resources = engine::Resources::Get();
  for (int id = 0; id < kGameIdCount; ++id) {
    const auto gameID = static_cast<GAME_IDs>(id);
    const std::string folder = std::string(kTopicsFolder) + "/" + MyConstants::ResourceFileName(gameID);
    const std::optional<std::filesystem::path> description = resources.ContentPath(folder + "/" + TopicContent::kFileName);
    // A topic without a description file is skipped silently, so its scene names stay unregistered
    // and are missing from the returned list.
    if (!description || !std::filesystem::is_regular_file(*description)) continue;
    for (const std::string& name : MyConstants::GameSceneNames(gameID)) {
      // A topic with two scene names registers both on the same folder, and each scene runs its
      // own load.
      Register(scenes, name, description->parent_path());
      registered.push_back(name);
    }
  }
  return registered;
}

void GameSceneBuilder::Register(engine::SceneManager& scenes, const std::string& sceneName, std::filesystem::path topicFolder) {
  // The loader's result travels as shared_ptr<void>, so the cast in the build callback is valid
  // only while the loader returns GameSceneAssets. Change the two together.
  scenes.Register(
      sceneName,
      [](engine::Scene&, const std::shared_ptr<void>& assets) {
        // Load returns an object even for an unreadable description, so such a topic still gets a
        // scene, built from a default topic; null assets build nothing.
        if (assets) Build(*std::static_pointer_cast<GameSceneAssets>(assets));
      },
      [folder = std::move(topicFolder)](const engine::ProgressReporter& report) -> std::shared_ptr<void> {
        // The folder is captured by value because the loader runs after Register has returned.
        return GameSceneAssets::Load(folder, report);
      });
}

void GameSceneBuilder::Build(const GameSceneAssets& assets) {
  const TopicContent& topic = assets.topic;
  engine::GameObject& players = engine::GameObject::Create("PlayerManager");
  auto& playerManager = players.AddComponent<PlayerManager>();
  engine::GameObject::Create("ScoreManager").AddComponent<ScoreManager>();
  AudioController& sounds = SceneSounds::Create();
  LoadingOverlay::Create();

  const BoardObjects board = BoardBuilder::Build(assets);
  engine::GameObject& holder = engine::GameObject::Create("GameController");
  auto& controller = holder.AddComponent<GameController>();
  // The description's accent takes precedence; without one the palette picks a colour by topic id.
  const engine::Color accent = topic.accent.value_or(Palette::TopicAccent(static_cast<int>(topic.gameID)));
  // The panels are built against the controller, so it has to exist first, although most of its
  // fields are filled in afterwards.
  const PanelObjects panels = PanelsBuilder::Build(controller, topic.sections.size(), accent);
  WireLayout(board, panels);
  board.pinch->gc = controller;

  controller.gameID = topic.gameID;
  // The panel members dereferenced from here on must have been set by PanelsBuilder.
  controller.titleText = *panels.titleText;
  // Any of the four key textures may be null, when its file was not named or did not load.
  controller.colorsTextureFrontL1 = assets.keysFront1;
  controller.colorsTextureBackL1 = assets.keysBack1;
  controller.colorsTextureFrontL2 = assets.keysFront2;
  controller.colorsTextureBackL2 = assets.keysBack2;
  controller.baseImage = *board.baseImage;
  controller.frontImageSprite = assets.frontPictures;
  controller.backImageSprite = assets.backPictures;
  controller.frontImageSpriteBoy = assets.frontBoyPictures;
  controller.image1 = board.image1;
  controller.image2 = board.image2;
  controller.text2Find = *panels.text2Find;
  controller.configText = *panels.configText;
  controller.sectionItemTemplate = panels.sectionItemTemplate;
  controller.sectionsListPanel = panels.sectionsListPanel;
  controller.playerManager = playerManager;
  controller.basicLevelToggle = *panels.basicLevelToggle;
  controller.score_PanelViewPresenter = *panels.scorePanel;
  controller.playerFrontSprite = TurnIcon("body-front", false);
  controller.playerBackSprite = TurnIcon("body-back", true);
  controller.imageFrontBack1 = *panels.imageFrontBack1;
  // The turn control starts with the back view's icon. Both the image reference and
  // playerBackSprite must be assigned before this line.
  controller.imageFrontBack1->sprite = controller.playerBackSprite;
  controller.btnBasic = panels.btnBasic;
  controller.btnAdvanced = panels.btnAdvanced;
  controller.allNone = *panels.allNone;
  controller.gameOver_PanelViewPresenter = *panels.gameOverPanel;
  controller.confettiPanel = board.confettiPanel;
  panels.gameOverPanel->myAudio = sounds;
}

void GameSceneBuilder::WireLayout(const BoardObjects& board, const PanelObjects& panels) {
  panels.pictureArea->pictureSize = board.pictureSize;
  // The picture area must sit on an object with a RectTransform for this cast to hold. Both label
  // layouts are then given the same area.
  const engine::Ref<engine::RectTransform> area(static_cast<engine::RectTransform&>(panels.pictureArea->transform()));
  board.sizeKeeper->canvas = *panels.canvas;
  for (LabelLayout* labels : {board.frontLabels, board.backLabels}) {
    // A side of the board may have no label layout, in which case there is nothing to connect.
    if (labels == nullptr) continue;
    labels->canvas = *panels.canvas;
    labels->area = area;
  }
  board.mask->sliderMask = *panels.maskSlider;
  panels.hideOnPlay->windows.emplace_back(panels.gameOverPanel->gameObject());
  panels.hideOnPlay->windows.emplace_back(*board.confettiPanel);
  // A miss shakes the to-find card as its effect plays.
  board.effectFail->GetComponent<engine::Animator>()->onPlay.AddPersistentListener(
      [shake = engine::Ref<Shake>(*panels.toFindShake)](const std::string&) {
        // The reference is tested at every play rather than once at wiring, because the listener
        // may be called when the card is no longer there.
        if (shake) shake->Play();
      });
}

}  // namespace quorvex
