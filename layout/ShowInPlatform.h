#pragma once

#include "engine/core/Component.h"
#include "engine/services/Application.h"

namespace quorvex {

// Shows or hides its object by the platform the app runs on, when it starts:
// one flag each for iOS, Android and macOS players, and `windows` for every
// other platform (the Windows and Linux players and every editor).
class ShowInPlatform : public engine::Component {
  ENGINE_COMPONENT(ShowInPlatform)

 public:
  void Start() override;

  // Whether the object is shown on `platform`.
  bool ShownOn(engine::RuntimePlatform platform) const;

  // Set by the scene.
  bool iOS = false;
  bool android = false;
  bool OSX = false;
  bool windows = false;
};

}  // namespace quorvex
