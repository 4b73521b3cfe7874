// The game controller's judgement of a selection: the blinking target, the
// pick of study and review mode, and the right and wrong taps of play; the
// choice of the next target and the blinking routine.
#include "quiz/GameController.h"

#include "catalogue/MyConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/services/Prefs.h"
#include "quiz/GameSceneNames.h"
#include "quiz/Score_PanelViewPresenter.h"

namespace quorvex {
namespace {

float Now() { return engine::Time::Get().time(); }

}  // namespace

// The blinking state is tested first, so while a hinted target waits for its tap neither a pick
// nor a hit or miss is judged. BlinkSection2Find raises waitForBlinking and GetNextSection2Find
// lowers it when it names a new target.
void GameController::SelectSectionInPosition(engine::Vector3 position) {
  if (waitForBlinking) {
    SelectWhileBlinking(position);
  } else if (studyMode || reviewMode) {
    SelectPick(position);
  } else {
    SelectInPlay(position);
  }
}

void GameController::SelectWhileBlinking(engine::Vector3 position) {
  // Looks the section up from the tap position instead of using sectionMarked as the other two
  // paths do. A tap on empty ground or on another section is ignored without counting as a miss.
  const Section* tapped = GetSectionInPosition(position);
  if (tapped == nullptr || section2Find == nullptr || tapped->code != section2Find->code) return;
  // This just raises a flag: BlinkSection2Find reads it at the end of its current cycle, and there
  // the target is marked, scored and replaced.
  finishBlinking = true;
  PlaySound(WRONG);
  HideEffectHint();
  ShowEffectCorrect(position.XY());
}

void GameController::SelectPick(engine::Vector3 position) {
  Section* picked = sectionMarked;
  if (picked == nullptr) return;
  HideHelp();
  PlaySound(FOUND);
  ShowEffectCorrect(position.XY());
  picked->MarkSectionStudyMode();
  section2Find = picked;
  ShowSection2FindWithEffects(kPickSlideSeconds);
  // Picking the same section twice must skip this step, or the mark set a few lines above would be
  // wiped at once.
  if (Section* previous = sectionMarkedStudyMode; previous != nullptr && previous != picked) {
    previous->ChangeColor(previous->baseColor, 0.0f);
    previous->isMarked = false;
  }
  sectionMarkedStudyMode = picked;
  sectionMarked = nullptr;
}

void GameController::SelectInPlay(engine::Vector3 position) {
  Section* tapped = sectionMarked;
  if (tapped == nullptr) return;
  HideHelp();
  if (section2Find == nullptr) {
    // No target is named (the game is over): the tap has nothing to be judged against.
    sectionMarked = nullptr;
    return;
  }
  // Sections are matched by code, not by address.
  if (tapped->code == section2Find->code) {
    PlaySound(FOUND);
    ShowEffectCorrect(position.XY());
    // The mark and the score have to be settled before GetNextSection2Find, which resets
    // numberOfFails and restarts startTime for the next target.
    tapped->MarkSectionOK(numberOfFails);
    if (Score_PanelViewPresenter* score = score_PanelViewPresenter.Get()) score->UpdateScore(numberOfFails, Now() - startTime);
    GetNextSection2Find();
  } else {
    MissTarget(*tapped, position);
  }
  sectionMarked = nullptr;
}

void GameController::MissTarget(Section& tapped, engine::Vector3 position) {
  PlaySound(NOT_FOUND);
  ShowEffectFail(position.XY());
  if (engine::Prefs::Get().GetInt(MyConstants::PP_INFOWHENFAIL_ON) == 1) {
    tapped.SpeakInfo();
    tapped.ShowInfo(position.XY());
  }
  // Back to its base colour after 2 s: the one it has by then, so that a
  // section found in the meantime keeps the colour it scored.
  Invoke(kMissedFadeDelaySeconds, [section = &tapped] { section->UnmarkSection(0.0f); });
  // Counted after the feedback, so the miss that brings the total to kMissesBeforeHint is the one
  // that starts the hint. From then on waitForBlinking sends taps to SelectWhileBlinking, and the
  // count stays as it is until the target is scored.
  ++numberOfFails;
  if (numberOfFails >= kMissesBeforeHint) HintTarget();
}

void GameController::HintTarget() {
  // Needs a named target: SelectInPlay has already returned if section2Find is null.
  const Section& target = *section2Find;
  // Turns the picture just when the target lies on the hidden view. This must come before the
  // anchor name is built, since TurnImage flips activeImage1: code "X" gives "Location X" on the
  // front and "Location Xb" on the back.
  if ((target.zone == MyConstants::ZONE_BACK && activeImage1) || (target.zone == MyConstants::ZONE_FRONT && !activeImage1)) {
    TurnImage();
  }
  const std::string anchorName = GameSceneNames::HintAnchor(target.code, !activeImage1);
  if (const engine::GameObject* anchor = engine::GameObject::Find(anchorName)) {
    const engine::Vector2 point = anchor->transform().position().XY();
    CenterMap(point);
    ShowEffectHint(point);
  } else {
    ReportOnce("GameController: no hint anchor \"" + anchorName + "\" on the shown view; the target blinks where it is");
  }
  StartRoutine(BlinkSection2Find());
}

void GameController::GetNextSection2Find() {
  if (sections2Find.empty()) {
    HideSection2FindWithEffects();
    GameOver();
  } else {
    // The result is used directly as an index, so the upper bound has to be exclusive: three
    // targets left give 0, 1 or 2.
    const int index = engine::Random::Range(0, static_cast<int>(sections2Find.size()));
    section2Find = sections2Find[static_cast<std::size_t>(index)];
    ShowSection2FindWithEffects(kNewTargetSlideSeconds);
    // Erasing the entry keeps a target from being drawn twice in a game. The list holds plain
    // pointers to sections stored in sectionsByColor, so section2Find stays valid afterwards.
    sections2Find.erase(sections2Find.begin() + index);
    waitForBlinking = false;
    numberOfFails = 0;
  }
  startTime = Now();
}

engine::Routine GameController::BlinkSection2Find() {
  waitForBlinking = true;
  // Cleared so that a tap which ended an earlier blink does not end this one after its first
  // cycle.
  finishBlinking = false;
  sectionBlinking = section2Find;
  Section& target = *sectionBlinking;
  while (true) {
    target.ChangeColor(target.baseColor, 0.0f);
    co_await engine::Wait{kBlinkPhaseSeconds};
    target.MarkSectionBlink();
    co_await engine::Wait{kBlinkPhaseSeconds};
    // Tested once per cycle, after both phases, so a correct tap can take up to two phases to have
    // its effect. The loop has no other exit.
    if (finishBlinking) break;
  }
  target.MarkSectionWrong();
  // Scored before the next target is chosen, while numberOfFails and startTime still belong to
  // this one.
  if (Score_PanelViewPresenter* score = score_PanelViewPresenter.Get()) score->UpdateScore(numberOfFails, Now() - startTime);
  GetNextSection2Find();
}

}  // namespace quorvex
