// The game controller's set-up when the scene starts and the choice of the
// body picture.
#include "quiz/GameController.h"

#include "catalogue/GameData.h"
#include "catalogue/MyConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/Culture.h"
#include "engine/services/Localization.h"
#include "engine/services/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "players/PlayerManager.h"
#include "quiz/AllNoneController.h"
#include "quiz/GameSceneNames.h"
#include "shell/LevelManager.h"

namespace quorvex {
namespace {

// Tolerates a missing holder or one without a toggle, so a scene may leave the level buttons
// unset.
void SetInteractable(engine::GameObject* holder, bool interactable) {
  if (holder == nullptr) return;
  if (engine::Toggle* toggle = holder->GetComponent<engine::Toggle>()) toggle->interactable = interactable;
}

// Topics whose picture varies with the avatar and the girl/boy setting.
bool PictureFollowsThePlayer(GAME_IDs gameID) {
  // Relies on the order of the GAME_IDs values: the range takes in SKELETAL_SYSTEM and stops just
  // before SIGHT_SENSE, so inserting or reordering topics there changes which ones get a picture
  // chosen for the player.
  return gameID >= SKELETAL_SYSTEM && gameID < SIGHT_SENSE && gameID != REPRODUCTIVE_SYSTEM_GIRL;
}

void PlaceAt(engine::SpriteRenderer* renderer, engine::Vector2 position) {
  if (renderer == nullptr) return;
  engine::Transform& transform = renderer->transform();
  // A RectTransform is placed by its anchored position; any other transform takes x and y as local
  // coordinates and keeps its own z, so its depth is untouched.
  if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform)) {
    rect->SetAnchoredPosition(position);
  } else {
    const engine::Vector3 local = transform.localPosition();
    transform.SetLocalPosition({position.x, position.y, local.z});
  }
}

}  // namespace

// Copies the fields set by the scene one by one, so a new scene field must be added here too or
// clones lose it. Private state stays at its defaults: the Section pointers lead into this
// object's own sectionsByColor and would not belong to the copy's table. Refs and shared pointers
// are copied as they are, so both controllers refer to the same objects, sprites and textures.
std::unique_ptr<engine::Component> GameController::Clone() const {
  auto copy = std::make_unique<GameController>();
  copy->SetEnabled(enabled());
  copy->gameID = gameID;
  copy->titleText = titleText;
  copy->colorsTextureFrontL1 = colorsTextureFrontL1;
  copy->colorsTextureBackL1 = colorsTextureBackL1;
  copy->colorsTextureFrontL2 = colorsTextureFrontL2;
  copy->colorsTextureBackL2 = colorsTextureBackL2;
  copy->baseImage = baseImage;
  copy->baseImageShadow = baseImageShadow;
  copy->frontImageSprite = frontImageSprite;
  copy->backImageSprite = backImageSprite;
  copy->frontImageSpriteBoy = frontImageSpriteBoy;
  copy->image1 = image1;
  copy->image2 = image2;
  copy->text2Find = text2Find;
  copy->configText = configText;
  copy->sectionItemTemplate = sectionItemTemplate;
  copy->sectionsListPanel = sectionsListPanel;
  copy->playerManager = playerManager;
  copy->basicLevelToggle = basicLevelToggle;
  copy->score_PanelViewPresenter = score_PanelViewPresenter;
  copy->playerFrontSprite = playerFrontSprite;
  copy->playerBackSprite = playerBackSprite;
  copy->imageFrontBack1 = imageFrontBack1;
  copy->btnBasic = btnBasic;
  copy->btnAdvanced = btnAdvanced;
  copy->allNone = allNone;
  copy->gameOver_PanelViewPresenter = gameOver_PanelViewPresenter;
  copy->confettiPanel = confettiPanel;
  return copy;
}

void GameController::Start() {
  toFindPanel = engine::GameObject::FindWithTag(GameSceneNames::kToFindPanelTag);
  myAudio = engine::GameObject::FindObjectOfType<AudioController>();
  scrollPanel = engine::GameObject::Find(GameSceneNames::kScrollPanel);
  effectCorrect = engine::GameObject::Find(GameSceneNames::kEffectCorrect);
  effectFail = engine::GameObject::Find(GameSceneNames::kEffectFail);
  effectHint = engine::GameObject::Find(GameSceneNames::kEffectHint);

  SetInteractable(btnBasic.Get(), true);
  SetInteractable(btnAdvanced.Get(), true);
  if (engine::GameObject* advanced = btnAdvanced.Get()) {
    if (engine::Toggle* toggle = advanced->GetComponent<engine::Toggle>()) toggle->SetIsOn(true);
  }

  layerUI = engine::LayerNameToNumber(GameSceneNames::kInterfaceLayer);
  // The level 1 back texture alone decides whether the scene counts as having a back view.
  backEnabled = colorsTextureBackL1 != nullptr;
  if (engine::Text* text = text2Find.Get()) text->SetEnabled(false);

  FillSectionsLists();
  // Read before ChooseBodyPicture below, which picks the sprite by avatarNr. Without a player
  // manager avatarNr keeps its initial 0, the index of the first picture.
  if (PlayerManager* players = playerManager.Get()) {
    userRemovedSections = players->GetRemovedSections(gameID);
    avatarNr = players->GetPlayerAvatarNumber();
  } else {
    ReportOnce("GameController: the scene sets no player manager; every section is on and the first picture shows");
  }

  // The title is in the interface language, so it is upper-cased by that language's rules.
  const std::string title =
      engine::Culture::ToUpper(GameData::windowTitle, engine::Localization::Get().currentCulture());
  if (engine::Text* text = configText.Get()) text->text = title;
  if (engine::Text* text = titleText.Get()) text->text = title;

  LoadSectionsListPanel();
  UpdateSectionNumbers();
  // Setup reads the rows' toggles at once, so it comes after the calls that work on the list.
  if (AllNoneController* toggle = allNone.Get()) toggle->Setup(sectionsListPanel.Get());

  if (backEnabled) {
    if (engine::GameObject* back = image2.Get()) back->SetActive(false);
  }
  ChooseBodyPicture();
}

void GameController::ChooseBodyPicture() {
  if (!PictureFollowsThePlayer(gameID)) return;
  // Any stored value other than 1 counts as boy. A scene with no boy pictures still falls back to
  // the ordinary front ones, because boyFront also needs a non-empty list.
  const bool boy = engine::Prefs::Get().GetInt(MyConstants::PP_FEMALE_ON) != 1;
  boyFront = boy && !frontImageSpriteBoy.empty();
  ShowFrontPicture();
  // Tied to boyFront rather than to the setting, so the fallback to the ordinary front pictures
  // leaves the position set by the scene alone.
  if (boyFront && gameID == CIRCULATORY_SYSTEM) {
    PlaceAt(baseImage.Get(), kCirculatoryBoyPosition);
    PlaceAt(baseImageShadow.Get(), kCirculatoryBoyPosition);
  }
}

void GameController::ShowFrontPicture() {
  if (boyFront) {
    ShowPicture(frontImageSpriteBoy, "boy front");
  } else {
    ShowPicture(frontImageSprite, "front");
  }
}

void GameController::ShowPicture(const std::vector<std::shared_ptr<engine::Sprite>>& sprites, const char* which) {
  if (sprites.empty()) {
    ReportOnce(std::string("GameController: the scene sets no ") + which + " pictures; the picture stays as it is");
    return;
  }
  std::size_t index = 0;
  // The sign is tested before the cast, because -1 would turn into a huge index. With three
  // sprites, number 2 shows the third, while 3 or -1 shows the first and is logged.
  if (avatarNr >= 0 && static_cast<std::size_t>(avatarNr) < sprites.size()) {
    index = static_cast<std::size_t>(avatarNr);
  } else {
    ReportOnce("GameController: no " + std::string(which) + " picture for avatar number " + std::to_string(avatarNr) +
               "; the first one shows");
  }
  if (engine::SpriteRenderer* picture = baseImage.Get()) picture->sprite = sprites[index];
  if (engine::SpriteRenderer* shadow = baseImageShadow.Get()) shadow->sprite = sprites[index];
}

void GameController::ReportOnce(const std::string& problem) {
  // The whole message is the key, and insert tells whether it is new: the same problem with
  // another avatar number is logged again.
  if (reported.insert(problem).second) engine::Log::Warning(problem);
}

void GameController::RestartLevel() {
  // The scene changer is looked up at each call; when there is none, the problem is logged and the
  // scene stays as it is.
  if (LevelManager* changer = engine::GameObject::FindObjectOfType<LevelManager>()) {
    changer->RestartLevel();
  } else {
    ReportOnce("GameController: the scene has no scene changer; a new game cannot be started");
  }
}

void GameController::GoStart() {
  if (LevelManager* changer = engine::GameObject::FindObjectOfType<LevelManager>()) {
    changer->LoadLevel(MyConstants::START_SCENE_NAME);
  } else {
    ReportOnce("GameController: the scene has no scene changer; the menu cannot be opened");
  }
}

}  // namespace quorvex
