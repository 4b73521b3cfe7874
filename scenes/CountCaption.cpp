/*
 * Each late update matches the caption's enabled state to whether the count has text, writing only
 * on a change.
 */
#include "scenes/CountCaption.h"

namespace quorvex {

void CountCaption::LateUpdate() {
  engine::Text* shown = caption.Get();
  const engine::Text* number = count.Get();
  if (shown == nullptr || number == nullptr) return;
  const bool counting = !number->text.empty();
  if (shown->enabled() != counting) shown->SetEnabled(counting);
}

}  // namespace quorvex
