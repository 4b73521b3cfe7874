#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string>

namespace engine {
class Image;
class Slider;
}  // namespace engine

namespace quorvex {

// The scene changer. Every scene entered or left through it holds one. It
// changes scenes behind an overlay with a progress bar: it shows the
// overlay, waits 0.3 s, loads the scene in the background and sets the bar
// to the load's progress. It outlives the scene it leaves; the changer of
// the new scene hides the overlay and destroys the old changer 0.5 s after
// it was created.
//
// One change at a time: from LoadLevel until the new scene's changer has
// destroyed the outgoing one, further LoadLevel calls are ignored. A scene
// name that no builder is registered for logs an error and changes nothing.
class LevelManager : public engine::Component {
  ENGINE_COMPONENT(LevelManager)

 public:
  static constexpr float kWaitBeforeLoadSeconds = 0.3f;
  static constexpr float kDestroyOutgoingAfterSeconds = 0.5f;
  // Load progress reaches 0.9 when the assets are ready; the bar is full then.
  static constexpr float kFullProgress = 0.9f;
  static constexpr const char* kShowBackgroundTween = "ShowLevelChangeBG";
  static constexpr const char* kShowBarTween = "ShowLoadingBar";
  static constexpr const char* kHideBackgroundTween = "HideLevelChangeBG";
  static constexpr const char* kHideBarTween = "HideLoadingBar";

  // True from the start of a change until the first changer created after it
  // takes note. One flag for the whole process (a test puts it back).
  static bool levelChanged;
  // The name the outgoing changer gives its own object.
  static const std::string GAME_OBJECT_TO_DESTROY;

  // Set by the scene: the overlay, its background and bar (which nothing
  // reads), and the progress bar's slider.
  engine::Ref<engine::GameObject> levelChangeUI;
  engine::Ref<engine::Image> background;
  engine::Ref<engine::GameObject> loadingBar;
  engine::Ref<engine::Slider> slider;

  // When the object is created: it is kept across scene loads and, during a
  // change, hides the overlay and removes the outgoing changer.
  void Awake() override;

  void LoadLevel(const std::string& levelName);
  void RestartLevel();
  void DestroyLM();

  // A change has started and the outgoing changer is not gone yet.
  static bool ChangeUnderWay();

 private:
  engine::Routine GoLevel(std::string levelToLoad);
};

}  // namespace quorvex
