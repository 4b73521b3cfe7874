/*
 * Resets the vertical position of the object's own rectangle, and throws when the object has no
 * such rectangle.
 */
#include "layout/ScrollToTop.h"

#include "engine/ui/RectTransform.h"

#include <stdexcept>

namespace quorvex {

void ScrollToTop::Adjust() {
  auto* rect = GetComponent<engine::RectTransform>();
  if (rect == nullptr) throw std::logic_error("ScrollToTop needs an object made with a RectTransform");
  rect->SetAnchoredPosition({rect->anchoredPosition().x, 0.0f});
}

}  // namespace quorvex
