#pragma once

namespace quorvex {

class LevelManager;

// The scene changer of a scene with its loading overlay: a canvas of its own
// drawn over the scene's, holding the overlay (hidden until a change starts):
// a full-screen backdrop and the loading bar, with the four named tweens that
// bring them in and take them out. Every scene entered or left through the
// changer makes one.
class LoadingOverlay {
 public:
  LoadingOverlay() = delete;

  static constexpr const char* kObjectName = "LevelManager";
  static constexpr int kSortingOrder = 100;
  static constexpr float kShowSeconds = 0.25f;
  static constexpr float kHideSeconds = 0.3f;

  // Creates the changer in the scene being built.
  static LevelManager& Create();
};

}  // namespace quorvex
