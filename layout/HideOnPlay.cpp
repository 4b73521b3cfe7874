#include "layout/HideOnPlay.h"

#include "engine/core/GameObject.h"

namespace quorvex {

void HideOnPlay::Awake() {
  for (const engine::Ref<engine::GameObject>& window : windows) window->SetActive(false);
}

}  // namespace quorvex
