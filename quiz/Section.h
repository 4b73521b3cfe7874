#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <string>

namespace quorvex {

class InfoSectionManager;

// One section of a topic picture: a body part with its code, shown name,
// level and view, its state, and the scene objects named after its code
// (front and back image, front and back label, marker). The section table
// owns every record for the life of the game scene.
class Section {
 public:
  // Makes the record and looks up its scene objects among the active ones.
  explicit Section(std::string newCode);

  Section(const Section&) = delete;
  Section& operator=(const Section&) = delete;

  // Tweens the images and the marker to `color` after `delay` seconds. The
  // marker turns white instead when `color` is fully transparent black.
  void ChangeColor(engine::Color color, float delay);

  // The state colours.
  void MarkSection();
  void MarkSectionStudyMode();
  void UnmarkSection(float delay);
  void MarkSectionOK(std::int32_t numberOfFails);
  void MarkSectionWrong();
  void MarkSectionBlink();
  // Switches the section off for good: optionally darkened, its marker hidden
  // and its images drawn only inside sprite masks.
  void MarkSectionDisabled(bool colored);

  // Writes `name` into both labels.
  void InitLabel();
  void ShowLabel();
  void HideLabel();

  // Shows the name in the scene's info box, starting at a screen point.
  void ShowInfo(engine::Vector2 initPosition);
  // Speaks the name in the interface language while spoken names are on.
  void SpeakInfo() const;

  std::string code;
  std::string name;
  std::string level;
  std::string divided;
  std::string zone;
  bool isEnabled = true;
  bool isMarked = false;
  std::int32_t jsonIndex = 0;

  static constexpr engine::Color COLOR_MARKED{1.0f, 0.5f, 0.1f, 0.8f};
  static constexpr engine::Color COLOR_GREEN{0.4f, 0.8f, 0.1f, 0.8f};
  static constexpr engine::Color COLOR_YELLOW{1.0f, 1.0f, 0.1f, 0.8f};
  static constexpr engine::Color COLOR_RED{1.0f, 0.1f, 0.1f, 0.8f};
  static constexpr engine::Color COLOR_DISABLED{0.0f, 0.0f, 0.0f, 0.8f};

  // Seconds of every colour change.
  static constexpr float kColorTweenSeconds = 0.4f;

 private:
  // The controller reads and sets the base colour in its own steps of play.
  friend class GameController;

  static void TweenRendererColor(engine::GameObject* object, engine::Color color, float delay);

  engine::Ref<engine::GameObject> sectionImage1;
  engine::Ref<engine::GameObject> sectionImage2;
  engine::Ref<engine::GameObject> sectionLabel1;
  engine::Ref<engine::GameObject> sectionLabel2;
  engine::Ref<engine::GameObject> sectionMark;
  engine::Ref<InfoSectionManager> infoSectionManager;
  engine::Color baseColor = engine::Color::Clear();
};

}  // namespace quorvex
