/*
 * Measures the text's line in each late update and resizes the object's own rectangle to it,
 * leaving the height alone.
 */
#include "scenes/kit/FitWidthToText.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMetrics.h"

#include <algorithm>
#include <cmath>

namespace quorvex {

void FitWidthToText::LateUpdate() {
  const engine::Text* line = text.Get();
  auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
  if (line == nullptr || rect == nullptr) return;
  const float width = std::max(minimumWidth, std::ceil(engine::TextMetrics::Get().LineWidth(*line)) + padding + padding);
  const engine::Vector2 size = rect->sizeDelta();
  if (size.x != width) rect->SetSizeDelta({width, size.y});
}

}  // namespace quorvex
