/*
 * Drives a panel's fade and upward slide from one progress value. Enabling writes the hidden
 * start, LateUpdate advances it, and running out of time or being disabled writes progress 1,
 * which leaves the panel opaque and in its place.
 */
#include "scenes/kit/PanelEntrance.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace quorvex {
namespace {

constexpr engine::Ease kEntranceEase = engine::Ease::OutCubic;

}  // namespace

void PanelEntrance::OnEnable() {
  entering_ = seconds > 0.0f;
  elapsed_ = 0.0f;
  appliedOffset_ = 0.0f;
  // The current position counts as the last write, with no offset, so the first Apply takes it as
  // the panel's place.
  if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform())) writtenPosition_ = rect->anchoredPosition();
  if (entering_) Apply(0.0f);
}

void PanelEntrance::LateUpdate() {
  if (!entering_) return;
  elapsed_ += engine::Time::Get().unscaledDeltaTime();
  if (elapsed_ >= seconds) {
    Finish();
    return;
  }
  Apply(engine::EaseValue(kEntranceEase, elapsed_ / seconds));
}

void PanelEntrance::OnDisable() {
  if (entering_) Finish();
}

void PanelEntrance::Apply(float progress) {
  if (auto* group = GetComponent<engine::CanvasGroup>()) group->alpha = progress;
  auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
  if (rect == nullptr) return;
  // With distance 32 and progress 0.5 the offset is 16: a place at y 100 is written as 84, and the
  // next call gets 100 back from 84 + 16.
  const engine::Vector2 current = rect->anchoredPosition();
  // Moved by someone else since the last write: that is the panel's place now.
  const engine::Vector2 place =
      current == writtenPosition_ ? current + engine::Vector2{0.0f, appliedOffset_} : current;
  appliedOffset_ = distance * (1.0f - progress);
  writtenPosition_ = place - engine::Vector2{0.0f, appliedOffset_};
  rect->SetAnchoredPosition(writtenPosition_);
}

void PanelEntrance::Finish() {
  Apply(1.0f);
  entering_ = false;
}

}  // namespace quorvex
