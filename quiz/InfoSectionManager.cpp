/*
 * Shows a short text in a box that starts at a given screen point, moves to the middle of the
 * world, waits, then shrinks and fades away. ShowInfo first calls HideInfo, which stops a running
 * animation and restores the box, so a new text can interrupt an old one at any moment.
 * Separately, Update fits the box's size to the screen's shape on each call.
 */
#include "quiz/InfoSectionManager.h"

#include "engine/core/GameObject.h"
#include "engine/services/Screen.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/TweenShortcutsUi.h"
#include "engine/tween/TweenShortcutsWorld.h"
#include "engine/world/Camera.h"

namespace quorvex {

// Copies the references and timings but leaves out showInfoSectionSequence, so a copy does not
// hold the handle of an animation that moves the original's box.
InfoSectionManager::InfoSectionManager(const InfoSectionManager& other)
    : engine::Component(other),
      rt(other.rt),
      infoSectionText(other.infoSectionText),
      labelImage(other.labelImage),
      timeToMove(other.timeToMove),
      timeToWait(other.timeToWait),
      timeToScale(other.timeToScale) {}

void InfoSectionManager::Start() {
  rt = GetComponent<engine::RectTransform>();
  engine::TweenManager::Init();
}

void InfoSectionManager::Update() {
  engine::RectTransform* rectangle = rt.Get();
  if (rectangle == nullptr) return;
  const engine::Screen& screen = engine::Screen::Get();
  // A square screen counts as narrow.
  rectangle->SetSizeDelta(screen.width() > screen.height() ? kWideScreenSize : kNarrowScreenSize);
}

void InfoSectionManager::ShowInfo(const std::string& text, engine::Vector2 initPosition) {
  if (engine::Text* label = infoSectionText.Get()) label->text = text;
  // Must come before the box is placed: it parks the box off to the side, and it undoes the zero
  // scale and transparent colours a finished sequence leaves behind.
  HideInfo();

  engine::Transform& box = transform();
  if (const engine::Camera* camera = engine::Camera::main()) {
    const engine::Vector3 world = camera->ScreenToWorldPoint({initPosition.x, initPosition.y, 0.0f});
    box.SetPosition({world.x, world.y, box.position().z});
  }

  engine::Sequence& sequence = engine::TweenManager::Get().CreateSequence();
  sequence.SetTarget(engine::Ref<engine::Object>(gameObject()));
  // The fades are inserted at a fixed time to run together with the shrinking. With a move of 1 s
  // and a wait of 2 s, both start at 3 s.
  const float fadeStart = timeToMove + timeToWait;
  sequence.Append(engine::DOMove(box, {0.0f, 0.0f, box.position().z}, timeToMove));
  sequence.Append(engine::DOScale(box, engine::Vector3::Zero(), timeToScale).SetDelay(timeToWait));
  if (engine::Text* label = infoSectionText.Get()) sequence.Insert(fadeStart, engine::DOFade(*label, 0.0f, timeToScale));
  if (engine::Image* image = labelImage.Get()) sequence.Insert(fadeStart, engine::DOFade(*image, 0.0f, timeToScale));
  showInfoSectionSequence = engine::TweenHandle(sequence);
}

void InfoSectionManager::HideInfo() {
  // Stopped before the resets, or the running tweens would overwrite them.
  showInfoSectionSequence.Kill(false);
  if (engine::Text* label = infoSectionText.Get()) label->color = engine::Color::White();
  if (engine::Image* image = labelImage.Get()) image->color = engine::Color::White();
  engine::Transform& box = transform();
  box.SetLocalScale(engine::Vector3::One());
  box.SetLocalPosition({kParkedLocalX, 0.0f, box.position().z});
}

}  // namespace quorvex
