/*
 * Finds the canvas that governs an object by walking up its parents, and fits an overlay root
 * canvas to the screen. Waking, enabling and accepted changes of the scale factor all end in
 * RefreshRootRect, which writes the rectangle. The walks pass over disabled canvases above, so
 * enabling or disabling one can change which canvas is the root.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/services/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

constexpr Vector2 kCentrePivot{0.5f, 0.5f};

Canvas* EnabledCanvasOn(const GameObject& object) {
  for (const auto& component : object.components()) {
    auto* canvas = dynamic_cast<Canvas*>(component.get());
    if (canvas != nullptr && canvas->enabled()) return canvas;
  }
  return nullptr;
}

}  // namespace

void Canvas::SetScaleFactor(float factor) {
  // The negated comparison also rejects NaN, so scaleFactor_ stays finite and above 0 and
  // RefreshRootRect can divide by it.
  if (!(factor > 0.0f) || !std::isfinite(factor)) return;
  scaleFactor_ = factor;
  RefreshRootRect();
}

RectTransform& Canvas::rectTransform() const {
  auto* rect = dynamic_cast<RectTransform*>(&transform());
  if (rect == nullptr) throw std::logic_error("A canvas needs an object made with a RectTransform");
  return *rect;
}

bool Canvas::isRootCanvas() const { return &rootCanvas() == this; }

Canvas& Canvas::rootCanvas() const {
  const Canvas* root = this;
  for (const GameObject* object = gameObject().parent(); object != nullptr; object = object->parent()) {
    // Keeps overwriting, so the topmost enabled canvas wins; with none above, the answer is this
    // canvas, even while it is disabled.
    if (const Canvas* above = EnabledCanvasOn(*object)) root = above;
  }
  return const_cast<Canvas&>(*root);
}

Canvas* Canvas::FindFor(const GameObject& object) {
  for (const GameObject* current = &object; current != nullptr; current = current->parent()) {
    if (Canvas* canvas = EnabledCanvasOn(*current)) return canvas;
  }
  return nullptr;
}

void Canvas::RefreshRootRect() {
  if (renderMode != RenderMode::ScreenSpaceOverlay || !isRootCanvas()) return;
  auto* rect = dynamic_cast<RectTransform*>(&transform());
  if (rect == nullptr) return;
  // A root canvas may still sit under plain objects (a manager kept across
  // scenes, say): its world scale and position are what must match the screen.
  const Transform* parent = rect->parent();
  const Vector3 parentScale = parent ? parent->lossyScale() : Vector3::One();
  if (parentScale.x == 0.0f || parentScale.y == 0.0f) return;
  const Screen& screen = Screen::Get();
  const Vector2 pixels{static_cast<float>(screen.width()), static_cast<float>(screen.height())};
  rect->SetAnchorMin(kCentrePivot);
  rect->SetAnchorMax(kCentrePivot);
  rect->SetPivot(kCentrePivot);
  rect->SetSizeDelta(pixels / scaleFactor_);
  // Divides out the parents' scale: with a factor of 2 under a parent scaled by 4, the local scale
  // is 0.5. A screen 1920 pixels wide then gets a width of 960 units.
  rect->SetLocalScale({scaleFactor_ / parentScale.x, scaleFactor_ / parentScale.y, rect->localScale().z});
  rect->SetPosition({pixels.x * 0.5f, pixels.y * 0.5f, rect->position().z});
}

void Canvas::Awake() { RefreshRootRect(); }

void Canvas::OnEnable() {
  // The scaler goes first so that the rectangle is sized with its factor; the refresh below also
  // covers a canvas without an active scaler.
  if (auto* scaler = GetComponent<CanvasScaler>(); scaler != nullptr && scaler->isActiveAndEnabled()) scaler->Apply();
  RefreshRootRect();
}

}  // namespace engine
