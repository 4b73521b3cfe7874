#include "quiz/GameController.h"

#include "engine/core/GameObject.h"
#include "players/PlayerManager.h"
#include "quiz/AllNoneController.h"

namespace quorvex {
namespace {

const std::string kToFindPanelTag = "ToFindPanel";
const std::string kScrollPanelName = "ScrollPanel";
const std::string kEffectCorrectName = "EffectCorrect";
const std::string kEffectFailName = "EffectFail";
const std::string kEffectHintName = "EffectHint";
const std::string kInterfaceLayerName = "UI";

}  // namespace

std::unique_ptr<engine::Component> GameController::Clone() const {
  auto copy = std::make_unique<GameController>(*this);
  copy->ForgetSections();
  return copy;
}

void GameController::ForgetSections() {
  sections2Find.clear();
  section2Find = nullptr;
  sectionBlinking = nullptr;
  sectionMarked = nullptr;
  sectionMarkedStudyMode = nullptr;
  sectionTouched = nullptr;
}

void GameController::Start() {
  toFindPanel = engine::GameObject::FindWithTag(kToFindPanelTag);
  myAudio = engine::GameObject::FindObjectOfType<AudioController>();
  scrollPanel = engine::GameObject::Find(kScrollPanelName);
  effectCorrect = engine::GameObject::Find(kEffectCorrectName);
  effectFail = engine::GameObject::Find(kEffectFailName);
  effectHint = engine::GameObject::Find(kEffectHintName);
  layerUI = engine::LayerNameToNumber(kInterfaceLayerName);
  backEnabled = colorsTextureBackL1 != nullptr;

  FillSectionsLists();
  if (PlayerManager* players = playerManager.Get()) {
    userRemovedSections = players->GetRemovedSections(gameID);
    avatarNr = players->GetPlayerAvatarNumber();
  }

  LoadSectionsListPanel();
  UpdateSectionNumbers();
  if (AllNoneController* toggle = allNone.Get()) toggle->Setup(sectionsListPanel.Get());

  if (backEnabled) {
    if (engine::GameObject* back = image2.Get()) back->SetActive(false);
  }
}

void GameController::StartGame(bool _studyMode) {
  studyMode = _studyMode;
  const engine::Toggle* basic = basicLevelToggle.Get();
  if (basic != nullptr && basic->isOn()) {
    currentLevel = 1;
    colorsTextureFront = colorsTextureFrontL1;
    colorsTextureBack = colorsTextureBackL1;
  } else {
    currentLevel = 2;
    colorsTextureFront = colorsTextureFrontL2;
    colorsTextureBack = colorsTextureBackL2;
  }
  Invoke(kStartInputDelaySeconds, [this] { StartGameAux(); });
}

void GameController::StartGameAux() { gameStarted = true; }

void GameController::EnableTouches() { disableTouches = false; }

void GameController::SelectSectionInPosition(engine::Vector3 position) {
  lastHandedSelection = {position, sectionMarked != nullptr ? sectionMarked->code : std::string()};
  ++handedSelectionCount;
  sectionMarked = nullptr;
}

}  // namespace quorvex
