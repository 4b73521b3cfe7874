/*
 * Finds the screen area a graphic is clipped to and the focused input field a label belongs to,
 * both by walking from an object up through its parents. Each enabled mask or scroll rectangle
 * that applies narrows the area further. A missing result means no clipping at all, which differs
 * from a rectangle of zero size, where nothing is left.
 */
#include "engine/sdl/UiClip.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <limits>

namespace engine::sdl {
namespace {

bool IsSelfOrBelow(const GameObject& object, const GameObject& ancestor) {
  for (const GameObject* current = &object; current != nullptr; current = current->parent()) {
    if (current == &ancestor) return true;
  }
  return false;
}

// Takes the upright bounds of the projected corners, so a square of side 100 turned by 45 degrees
// on the screen gives a box about 141 wide.
Rect ScreenRectOf(const RectTransform& rect, const Canvas& canvas) {
  float xMin = std::numeric_limits<float>::max(), yMin = xMin;
  // lowest() is the most negative float; min() is the smallest positive one and would spoil the
  // maximum for corners at negative coordinates.
  float xMax = std::numeric_limits<float>::lowest(), yMax = xMax;
  for (const Vector3& corner : rect.GetWorldCorners()) {
    const std::optional<Vector2> screen = RectTransformUtility::WorldToScreenPoint(canvas, corner);
    if (!screen) return {};
    xMin = std::min(xMin, screen->x);
    yMin = std::min(yMin, screen->y);
    xMax = std::max(xMax, screen->x);
    yMax = std::max(yMax, screen->y);
  }
  return Rect::MinMax(xMin, yMin, xMax, yMax);
}

Rect Intersect(const Rect& a, const Rect& b) {
  const float xMin = std::max(a.xMin(), b.xMin()), yMin = std::max(a.yMin(), b.yMin());
  const float xMax = std::min(a.xMax(), b.xMax()), yMax = std::min(a.yMax(), b.yMax());
  // Areas that lie apart would get a negative size. Spans of 0 to 100 and 150 to 200 give x 150
  // with width 0, and narrowing that further keeps it empty.
  if (xMax <= xMin || yMax <= yMin) return {xMin, yMin, 0.0f, 0.0f};
  return Rect::MinMax(xMin, yMin, xMax, yMax);
}

void Narrow(std::optional<Rect>& clip, const Rect& area) { clip = clip ? Intersect(*clip, area) : area; }

// The rectangle that `scroll`, on `owner`, clips the graphics of `drawn` to, if any.
const RectTransform* ScrollViewportHolding(const ScrollRect& scroll, const GameObject& owner, const GameObject& drawn) {
  if (!scroll.clipContent) return nullptr;
  const RectTransform* viewport = scroll.viewport.Get();
  // With no viewport set, the scroll rectangle's own object takes its place.
  if (viewport == nullptr) viewport = dynamic_cast<const RectTransform*>(&owner.transform());
  // A graphic below the scroll rectangle but outside its viewport, such as a scrollbar beside it,
  // is not clipped by it.
  if (viewport == nullptr || !IsSelfOrBelow(drawn, viewport->gameObject())) return nullptr;
  return viewport;
}

}  // namespace

std::optional<Rect> ClipRectFor(const Graphic& graphic, const Canvas& rootCanvas) {
  std::optional<Rect> clip;
  const GameObject& drawn = graphic.gameObject();
  // The walk begins at the graphic's own object, so a mask placed there clips it as well.
  for (const GameObject* current = &drawn; current != nullptr; current = current->parent()) {
    for (const auto& component : current->components()) {
      if (!component->enabled()) continue;
      if (dynamic_cast<const RectMask2D*>(component.get()) != nullptr) {
        if (const auto* rect = dynamic_cast<const RectTransform*>(&current->transform())) {
          Narrow(clip, ScreenRectOf(*rect, rootCanvas));
        }
      } else if (const auto* scroll = dynamic_cast<const ScrollRect*>(component.get())) {
        if (const RectTransform* viewport = ScrollViewportHolding(*scroll, *current, drawn)) {
          Narrow(clip, ScreenRectOf(*viewport, rootCanvas));
        }
      }
    }
  }
  return clip;
}

const InputField* FocusedFieldShowing(const Text& text) {
  for (const GameObject* current = &text.gameObject(); current != nullptr; current = current->parent()) {
    for (const auto& component : current->components()) {
      const auto* field = dynamic_cast<const InputField*>(component.get());
      // The field must refer to this very label, so another label below the same field, such as a
      // placeholder, does not match.
      if (field != nullptr && field->isFocused() && field->textComponent.Get() == &text) return field;
    }
  }
  return nullptr;
}

}  // namespace engine::sdl
