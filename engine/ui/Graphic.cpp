/*
 * Answers what drawing and hit testing ask of an interface element, working out canvas, alpha and
 * hits from the object on each call.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <stdexcept>

namespace engine {

RectTransform& Graphic::rectTransform() const {
  auto* rect = dynamic_cast<RectTransform*>(&transform());
  if (rect == nullptr) throw std::logic_error("An interface element needs an object made with a RectTransform");
  return *rect;
}

Canvas* Graphic::canvas() const { return Canvas::FindFor(gameObject()); }

Color Graphic::EffectiveColor() const {
  Color effective = color;
  // Scales a copy, so color keeps its own alpha: 0.5 under an inherited 0.5 gives 0.25.
  effective.a *= CanvasGroup::InheritedAlpha(gameObject());
  return effective;
}

bool Graphic::Raycast(Vector2 screenPoint) const {
  if (!CanvasGroup::AllowsRaycasts(gameObject())) return false;
  // Casts here instead of calling rectTransform(), so an object without a RectTransform is a miss,
  // not an exception.
  const auto* rect = dynamic_cast<const RectTransform*>(&transform());
  return rect != nullptr && RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint);
}

}  // namespace engine
