#include "scenes/LoadingOverlay.h"

#include "engine/tween/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "scenes/GeneratedSprites.h"
#include "scenes/InterfaceFactory.h"
#include "scenes/MenuWidgets.h"
#include "scenes/Palette.h"
#include "shell/LevelManager.h"

namespace quorvex {
namespace {

using engine::GameObject;
using engine::TweenAnimationKind;
using engine::Vector2;
using engine::Vector3;

constexpr Vector2 kBarPanelSize{520.0f, 150.0f};
constexpr Vector2 kBarSize{440.0f, 22.0f};
constexpr float kBarScaleHidden = 0.85f;
constexpr const char* kLoadingTerm = "Loading...";

engine::Slider& ProgressBar(GameObject& parent) {
  engine::Image& track = InterfaceFactory::ImageObject("Slider", parent, Placement::At({0.5f, 0.5f}, {0.0f, -28.0f}, kBarSize),
                                                       palette::kTrack);
  GameObject& area = InterfaceFactory::Rect("Fill Area", track.gameObject(), Placement::Fill());
  engine::Image& fill = InterfaceFactory::ImageObject("Fill", area, Placement::Fill(), palette::kFill);
  auto& slider = track.gameObject().AddComponent<engine::Slider>();
  slider.fillRect = static_cast<engine::RectTransform&>(fill.gameObject().transform());
  slider.interactable = false;
  slider.SetValueWithoutNotify(0.0f);
  return slider;
}

}  // namespace

LevelManager& LoadingOverlay::Create() {
  GameObject& root = MenuWidgets::Canvas(kObjectName, kSortingOrder);

  GameObject& overlay = InterfaceFactory::Rect("LevelChangeUI", root, Placement::Fill());
  overlay.AddComponent<engine::CanvasGroup>();
  MenuWidgets::NamedTween(overlay, LevelManager::kShowBackgroundTween, TweenAnimationKind::Fade, 0.0f, 1.0f, kShowSeconds, engine::Ease::OutQuad);
  MenuWidgets::NamedTween(overlay, LevelManager::kHideBackgroundTween, TweenAnimationKind::Fade, 1.0f, 0.0f, kHideSeconds, engine::Ease::InQuad);
  // The backdrop takes every tap while a change runs.
  engine::Image& background = InterfaceFactory::ImageObject("Background", overlay, Placement::Fill(), engine::Color::White());
  background.sprite = GeneratedSprites::VerticalGradient(palette::kSkyTop, palette::kSkyBottom);

  GameObject& bar = MenuWidgets::Slab("LoadingBar", overlay, Placement::At({0.5f, 0.5f}, {}, kBarPanelSize), MenuWidgets::kPanelFace, 6.0f);
  GameObject& barFace = *bar.FindChild("Face");
  const Vector3 hidden{kBarScaleHidden, kBarScaleHidden, 1.0f};
  const Vector3 shown{1.0f, 1.0f, 1.0f};
  MenuWidgets::NamedTween(bar, LevelManager::kShowBarTween, TweenAnimationKind::Scale, hidden, shown, kShowSeconds, engine::Ease::OutBack);
  MenuWidgets::NamedTween(bar, LevelManager::kHideBarTween, TweenAnimationKind::Scale, shown, hidden, kHideSeconds, engine::Ease::InQuad);
  MenuWidgets::TermText("Label", barFace, Placement::At({0.5f, 0.5f}, {0.0f, 24.0f}, {kBarSize.x, 48.0f}), kLoadingTerm,
                        kHeadingFontSize, palette::kText);

  auto& changer = root.AddComponent<LevelManager>();
  changer.levelChangeUI = overlay;
  changer.background = background;
  changer.loadingBar = bar;
  changer.slider = ProgressBar(barFace);
  overlay.SetActive(false);
  return changer;
}

}  // namespace quorvex
