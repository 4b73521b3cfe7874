// The game controller's feedback: the to-find panel's slides, the tap
// effects, the hint effect, the centring of the view and the sounds.
#include "quiz/GameController.h"

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Animator.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleSystem.h"
#include "quiz/GameSceneNames.h"
#include "quiz/PinchController.h"

namespace quorvex {
namespace {

// A move of the to-find panel along its local y axis, relative to where it
// stands and on whole units, that calls `step` of the controller when it ends.
engine::Tween& SlidePanel(engine::Transform& panel, float distance, float seconds, const engine::Ref<GameController>& gc,
                          void (GameController::*step)()) {
  return engine::DOLocalMoveY(panel, distance, seconds).SetRelative().SetSnapping().OnComplete([gc, step] {
    if (GameController* controller = gc.Get()) (controller->*step)();
  });
}

}  // namespace

void GameController::ShowSection2FindWithEffects(float inTime) {
  disableTouches = true;
  engine::GameObject* panel = toFindPanel.Get();
  const engine::Ref<GameController> self(this);
  if (panel == nullptr) {
    // Without the panel the name still changes and input comes back on the slide's schedule.
    ReportOnce("GameController: the scene has no object tagged \"" + GameSceneNames::kToFindPanelTag +
               "\"; names show without the slide");
    Invoke(inTime, [this] { UpdateText2Find(); });
    Invoke(inTime + inTime, [this] { EnableTouches(); });
    return;
  }
  engine::Transform& transform = panel->transform();
  // A slide away still running (the all-labels control, the end of a game)
  // gives way: the panel goes on out from where it stands, so that it comes
  // back to rest with the new name instead of being emptied out of sight.
  hideToFind.Kill(false);
  float out = kToFindSlideDistance;
  if (const auto* rect = dynamic_cast<const engine::RectTransform*>(&transform)) out -= rect->anchoredPosition().y;
  engine::Sequence& slide = engine::TweenManager::Get().CreateSequence();
  slide.SetTarget(engine::Ref<engine::Object>(panel));
  slide.Insert(0.0f, SlidePanel(transform, out, inTime, self, &GameController::UpdateText2Find));
  slide.Insert(inTime, SlidePanel(transform, -kToFindSlideDistance, inTime, self, &GameController::EnableTouches));
}

void GameController::UpdateText2Find() {
  if (engine::Text* text = text2Find.Get()) {
    text->SetEnabled(true);
    text->text = section2Find != nullptr ? section2Find->name : std::string();
  }
  if (section2Find != nullptr) section2Find->SpeakInfo();
}

void GameController::HideSection2FindWithEffects() {
  engine::GameObject* panel = toFindPanel.Get();
  if (panel == nullptr) {
    ClearText2Find();
    return;
  }
  hideToFind = engine::TweenHandle(SlidePanel(panel->transform(), kToFindSlideDistance, kHideToFindSeconds,
                                              engine::Ref<GameController>(this), &GameController::ClearText2Find));
}

void GameController::ClearText2Find() {
  if (engine::Text* text = text2Find.Get()) {
    text->SetEnabled(true);
    text->text.clear();
  }
  if (engine::GameObject* panel = toFindPanel.Get()) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&panel->transform())) {
      rect->SetAnchoredPosition({rect->anchoredPosition().x, 0.0f});
    }
  }
}

void GameController::ShowEffectCorrect(engine::Vector2 position) {
  PlayEffect(effectCorrect.Get(), GameSceneNames::kEffectCorrectState, position);
}

void GameController::ShowEffectFail(engine::Vector2 position) {
  PlayEffect(effectFail.Get(), GameSceneNames::kEffectFailState, position);
}

void GameController::PlayEffect(engine::GameObject* effect, const std::string& state, engine::Vector2 position) {
  const engine::Camera* camera = engine::Camera::main();
  if (effect == nullptr || camera == nullptr) return;
  const engine::Vector3 world = camera->ScreenToWorldPoint({position.x, position.y, 0.0f});
  effect->transform().SetPosition({world.x, world.y, kEffectDepth});
  if (engine::Animator* animator = effect->GetComponent<engine::Animator>()) animator->Play(state, -1, 0.0f);
}

void GameController::ShowEffectHint(engine::Vector2 position) {
  engine::GameObject* hint = effectHint.Get();
  if (hint == nullptr) return;
  hint->transform().SetPosition({position.x, position.y, kEffectDepth});
  hint->SetActive(true);
  if (engine::ParticleSystem* particles = hint->GetComponent<engine::ParticleSystem>()) particles->Play();
}

void GameController::HideEffectHint() {
  if (engine::GameObject* hint = effectHint.Get()) hint->SetActive(false);
}

void GameController::CenterMap(engine::Vector2 position) {
  engine::GameObject* panel = scrollPanel.Get();
  PinchController* pinch = panel != nullptr ? panel->GetComponent<PinchController>() : nullptr;
  if (pinch == nullptr) {
    ReportOnce("GameController: no pinch controller on \"" + GameSceneNames::kScrollPanel + "\"; hints are not centred");
    return;
  }
  pinch->CenterMap(position);
}

void GameController::PlaySound(GAME_SOUNDS sound) {
  if (AudioController* audio = myAudio.Get()) audio->PlaySound(sound);
}

}  // namespace quorvex
