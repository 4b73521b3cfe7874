#include "layout/HideOnPlay.h"

#include "engine/core/GameObject.h"

namespace quorvex {

void HideOnPlay::Awake() {
  // An empty slot in the list hides nothing and keeps the others hidden.
  for (const engine::Ref<engine::GameObject>& window : windows) {
    if (engine::GameObject* object = window.Get()) object->SetActive(false);
  }
}

}  // namespace quorvex
