/*
 * Maps the running platform to one of four scene flags and sets the object's active state from it
 * once, so later flag changes have no effect.
 */
#include "layout/ShowInPlatform.h"

#include "engine/core/GameObject.h"

namespace quorvex {

bool ShowInPlatform::ShownOn(engine::RuntimePlatform platform) const {
  switch (platform) {
    case engine::RuntimePlatform::IPhonePlayer: return iOS;
    case engine::RuntimePlatform::Android: return android;
    case engine::RuntimePlatform::OSXPlayer: return OSX;
    default: return windows;
  }
}

void ShowInPlatform::Start() { gameObject().SetActive(ShownOn(engine::Application::Get().platform())); }

}  // namespace quorvex
