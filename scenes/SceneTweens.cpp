/*
 * Attaches preset tweens to scene objects. Every method ends up in Named, which adds a fresh
 * component, fills in the shared settings and turns automatic play off; the method then sets the
 * end values. PopIn and FadeIn also put the object into its starting look at once, while the
 * others leave it untouched until the tween is played.
 */
#include "scenes/SceneTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace quorvex {
namespace {

engine::TweenAnimation& Named(engine::GameObject& object, const std::string& id, engine::TweenAnimationKind kind,
                              float duration, float delay, engine::Ease ease) {
  auto& animation = object.AddComponent<engine::TweenAnimation>();
  animation.id = id;
  animation.kind = kind;
  animation.duration = duration;
  animation.delay = delay;
  animation.ease = ease;
  animation.autoPlay = false;
  return animation;
}

}  // namespace

engine::TweenAnimation& SceneTweens::PopIn(engine::GameObject& object, const std::string& id, float delay) {
  // Matches `from` below, so there is no jump when the tween starts. Z stays 1 throughout; only x
  // and y grow.
  object.transform().SetLocalScale({0.0f, 0.0f, 1.0f});
  auto& animation = Named(object, id, engine::TweenAnimationKind::Scale, kPopSeconds, delay, engine::Ease::OutBack);
  animation.from = engine::Vector3{0.0f, 0.0f, 1.0f};
  animation.to = engine::Vector3{1.0f, 1.0f, 1.0f};
  return animation;
}

engine::TweenAnimation& SceneTweens::Pulse(engine::GameObject& object, const std::string& id, float factor, float delay) {
  // The swell itself isn't animated: with a factor of 1.2 the object starts at 1.2 and eases back
  // to 1 in 0.25 s. It ends at scale 1, whatever scale it had before.
  auto& animation = Named(object, id, engine::TweenAnimationKind::Scale, kPulseSeconds, delay, engine::Ease::OutBack);
  animation.from = engine::Vector3{factor, factor, 1.0f};
  animation.to = engine::Vector3{1.0f, 1.0f, 1.0f};
  return animation;
}

engine::TweenAnimation& SceneTweens::FadeIn(engine::GameObject& object, const std::string& id, float delay) {
  // Has to come first: it makes sure the canvas group exists, which the next line uses without a
  // null check.
  engine::TweenAnimation& animation = FadeBetween(object, id, 0.0f, 1.0f, delay);
  object.GetComponent<engine::CanvasGroup>()->alpha = 0.0f;
  return animation;
}

engine::TweenAnimation& SceneTweens::FadeBetween(engine::GameObject& object, const std::string& id, float from, float to,
                                                 float delay) {
  if (object.GetComponent<engine::CanvasGroup>() == nullptr) object.AddComponent<engine::CanvasGroup>();
  auto& animation = Named(object, id, engine::TweenAnimationKind::Fade, kPanelSeconds, delay, engine::kDefaultEase);
  animation.from = from;
  animation.to = to;
  return animation;
}

engine::TweenAnimation& SceneTweens::SlideIn(engine::GameObject& object, const std::string& id, engine::Vector2 offset,
                                             float delay) {
  // The resting place is read now, so the object must already be laid out, and it must be a UI
  // object for the cast to hold. With a rest of (0, -20) and an offset of (0, 100) it slides from
  // (0, 80) to (0, -20).
  const engine::Vector2 rest = static_cast<engine::RectTransform&>(object.transform()).anchoredPosition();
  auto& animation = Named(object, id, engine::TweenAnimationKind::AnchorPos, kPanelSeconds, delay, engine::kDefaultEase);
  animation.from = rest + offset;
  animation.to = rest;
  return animation;
}

engine::TweenAnimation& SceneTweens::ColorTo(engine::GameObject& object, const std::string& id, engine::Color color,
                                             float delay) {
  auto& animation = Named(object, id, engine::TweenAnimationKind::Color, kPopSeconds, delay, engine::kDefaultEase);
  // Only the target is given; `from` keeps the component's own default.
  animation.to = color;
  return animation;
}

}  // namespace quorvex
