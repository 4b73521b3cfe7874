// The game controller's modes: starting play or study at a level, the list
// of targets, the help hint, review after a game, the all-labels view and
// turning the picture.
#include "quiz/GameController.h"

#include "engine/tween/TweenManager.h"
#include "quiz/GameSceneNames.h"
#include "quiz/Score_PanelViewPresenter.h"

namespace quorvex {
namespace {

constexpr char kDividedPart[] = "Y";

void SetActive(engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

}  // namespace

// Sets the mode and the level before anything else, because FillSections2Find depends on both. In
// play the target list must also be complete before GetNextSection2Find, which ends the game at
// once if it finds the list empty.
void GameController::StartGame(bool _studyMode) {
  studyMode = _studyMode;
  const engine::Toggle* basic = basicLevelToggle.Get();
  // A missing toggle counts as switched off and gives level 2.
  if (basic != nullptr && basic->isOn()) {
    currentLevel = 1;
    colorsTextureFront = colorsTextureFrontL1;
    colorsTextureBack = colorsTextureBackL1;
  } else {
    currentLevel = 2;
    colorsTextureFront = colorsTextureFrontL2;
    colorsTextureBack = colorsTextureBackL2;
  }

  if (studyMode) {
    FillSections2Find();
    if (backEnabled) engine::TweenManager::Play(GameSceneNames::kShowButtonTurnImage);
    engine::TweenManager::Play(GameSceneNames::kShowButtonAllLabels);
  } else {
    if (backEnabled) engine::TweenManager::Play(GameSceneNames::kShowButtonTurnImage);
    Score_PanelViewPresenter* score = score_PanelViewPresenter.Get();
    if (score != nullptr) {
      score->InitScore();
    } else {
      ReportOnce("GameController: the scene sets no score panel; the game is played without a score");
    }
    FillSections2Find();
    if (score != nullptr) score->StartTimer();
    GetNextSection2Find();
  }

  // gameStarted is raised after a delay instead of here, so code that tests it sees the game as
  // not yet started while the opening tweens run.
  Invoke(kStartInputDelaySeconds, [this] { StartGameAux(); });
  ShowHelp();
}

void GameController::StartGameAux() { gameStarted = true; }

void GameController::FillSections2Find() {
  // Turns the level into the character to search for: level 1 becomes '1', which is found in "1"
  // and in "1+2" but not in "2". This works for single-digit levels.
  const char levelDigit = static_cast<char>('0' + currentLevel);
  for (Section& section : sectionsByColor) {
    const bool removed = userRemovedSections.Get(section.code);
    const bool inLevel = section.level.find(levelDigit) != std::string::npos;
    if (!removed && inLevel) {
      // In study mode the list is left untouched, and the loop serves just to disable the sections
      // that are out.
      if (!studyMode) sections2Find.push_back(&section);
    } else {
      // The argument is false for a divided section outside the level and true for the rest. At
      // level 1, a section of level "2" with divided "Y" passes false, while a section of level
      // "1" that the user removed passes true.
      section.MarkSectionDisabled(!(!inLevel && section.divided == kDividedPart));
    }
  }
}

void GameController::ShowHelp() {
  engine::TweenManager::Play(studyMode || reviewMode ? GameSceneNames::kShowHelpStudy : GameSceneNames::kShowHelpPlay);
  helpHidden = false;
}

void GameController::HideHelp() {
  // Both kinds of judged tap call this, so the flag keeps the tween from being played backwards
  // again on each one. ShowHelp lowers it.
  if (helpHidden) return;
  engine::TweenManager::PlayBackwards(studyMode || reviewMode ? GameSceneNames::kShowHelpStudy
                                                              : GameSceneNames::kShowHelpPlay);
  helpHidden = true;
}

void GameController::ReviewMode() {
  reviewMode = true;
  ShowHelp();
  engine::TweenManager::Play(GameSceneNames::kShowButtonAllLabels);
}

void GameController::ShowAllLabels() {
  // The flag is flipped first, as the loop below reads the new value to show or hide the labels.
  showAllLabels = !showAllLabels;
  HideSection2FindWithEffects();
  if (Section* pick = sectionMarkedStudyMode) {
    pick->ChangeColor(pick->baseColor, 0.0f);
    pick->isMarked = false;
  }
  for (Section& section : sectionsByColor) {
    if (showAllLabels) {
      section.ShowLabel();
    } else {
      section.HideLabel();
    }
  }
}

void GameController::TurnImage() {
  // Flipped before anything else: the two images, the picture and the icon all follow the new
  // value, and so does HintTarget when it names its anchor.
  activeImage1 = !activeImage1;
  SetActive(image1.Get(), activeImage1);
  SetActive(image2.Get(), !activeImage1);
  // The front keeps the picture the set-up chose: a boy's front turns back into the boy's picture.
  if (activeImage1) {
    ShowFrontPicture();
  } else {
    ShowPicture(backImageSprite, "back");
  }
  // The button shows the side a press would lead to, not the one in view.
  if (engine::Image* icon = imageFrontBack1.Get()) icon->sprite = activeImage1 ? playerBackSprite : playerFrontSprite;
}

}  // namespace quorvex
