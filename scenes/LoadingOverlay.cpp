/*
 * Builds the screen that covers a level change and hands its parts to the component that runs the
 * change. The root object carries LevelManager and HideOnPlay, while everything visible hangs
 * under one child, so that child can be hidden with the changer still in place. The four tweens
 * carry ids that LevelManager declares, and the references to the finished parts are handed over
 * last.
 */
#include "scenes/LoadingOverlay.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "layout/HideOnPlay.h"
#include "scenes/InterfaceFactory.h"
#include "scenes/MenuWidgets.h"
#include "scenes/kit/PanelFit.h"
#include "shell/LevelManager.h"

namespace quorvex {
namespace {

using engine::GameObject;
using engine::TweenAnimationKind;
using engine::Vector2;
using engine::Vector3;

constexpr Vector2 kBarPanelSize{520.0f, 150.0f};
constexpr float kBarInset = 40.0f;
constexpr float kBarHeight = 22.0f;
// Scale at which the bar starts growing and ends shrinking: 520 by 150 becomes 442 by 127.5.
constexpr float kBarScaleHidden = 0.85f;
constexpr const char* kLoadingTerm = "Loading...";

}  // namespace

LevelManager& LoadingOverlay::Create() {
  GameObject& root = MenuWidgets::Canvas(kObjectName, kSortingOrder);
  // The overlay shows only while a change runs.
  auto& startsHidden = root.AddComponent<HideOnPlay>();

  GameObject& overlay = InterfaceFactory::Rect("LevelChangeUI", root, Placement::Fill());
  overlay.AddComponent<engine::CanvasGroup>();
  MenuWidgets::NamedTween(overlay, LevelManager::kShowBackgroundTween, TweenAnimationKind::Fade, 0.0f, 1.0f,
                          kShowSeconds, engine::Ease::OutQuad);
  MenuWidgets::NamedTween(overlay, LevelManager::kHideBackgroundTween, TweenAnimationKind::Fade, 1.0f, 0.0f,
                          kHideSeconds, engine::Ease::InQuad);
  engine::Image& background = InterfaceFactory::BackgroundObject("Background", overlay);
  // It takes every tap while a change runs.
  background.raycastTarget = true;

  engine::Image& bar =
      InterfaceFactory::CardObject("LoadingBar", overlay, Placement::At(anchor::kCentre, {}, kBarPanelSize));
  const Vector3 hidden{kBarScaleHidden, kBarScaleHidden, 1.0f};
  const Vector3 shown{1.0f, 1.0f, 1.0f};
  MenuWidgets::NamedTween(bar.gameObject(), LevelManager::kShowBarTween, TweenAnimationKind::Scale, hidden, shown,
                          kShowSeconds, engine::Ease::OutBack);
  MenuWidgets::NamedTween(bar.gameObject(), LevelManager::kHideBarTween, TweenAnimationKind::Scale, shown, hidden,
                          kHideSeconds, engine::Ease::InQuad);
  // As wide as the screen lets it be.
  auto& fit = overlay.AddComponent<PanelFit>();
  fit.panel = static_cast<engine::RectTransform&>(bar.gameObject().transform());
  fit.landscapeSize = kBarPanelSize;
  fit.portraitSize = kBarPanelSize;
  const Vector2 left{0.0f, 0.5f};
  const Vector2 right{1.0f, 0.5f};
  // The anchors span the panel's width, so the negative width is taken off it: 520 - 80 leaves
  // 440. Centred 24 above the middle and 48 high, the heading covers 0 to 48 above it, and the
  // slider below covers 17 to 39 beneath it, so the two cannot meet.
  MenuWidgets::TermHeading("Label", bar.gameObject(),
                           {left, right, anchor::kCentre, {0.0f, 24.0f}, {-2.0f * kBarInset, 48.0f}}, kLoadingTerm);

  auto& changer = root.AddComponent<LevelManager>();
  changer.levelChangeUI = overlay;
  changer.background = background;
  changer.loadingBar = bar.gameObject();
  changer.slider = InterfaceFactory::ProgressBarObject(
      "Slider", bar.gameObject(), {left, right, anchor::kCentre, {0.0f, -28.0f}, {-2.0f * kBarInset, kBarHeight}});
  // Just the child is listed, since the root holds the changer itself.
  startsHidden.windows.emplace_back(overlay);
  return changer;
}

}  // namespace quorvex
