#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/testing/TemporaryFolder.h"
#include "engine/testing/TestRuntime.h"
#include "engine/world/Texture.h"
#include "quiz/GameController.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace quorvex::testsupport {

inline constexpr GAME_IDs kTopic = TEETH;
inline const std::string kTopicResource = "Teeth";

// A content folder for one test: the interface languages (English, German)
// with the level, points and game-over terms, and whatever section files the
// test writes.
class QuizContent {
 public:
  QuizContent();
  const std::filesystem::path& dir() const { return folder_.path(); }
  // Writes resources/<path>.json.
  void WriteResource(const std::string& path, const std::string& text) const;
  void WriteData(const nlohmann::json& data) const;
  void WriteNames(const std::string& language, const nlohmann::json& names) const;

 private:
  engine::TemporaryFolder folder_;
};

// A data element and its name.
nlohmann::json DataElement(const std::string& code, const std::string& color, const std::string& level = "1",
                           const std::string& divided = "N", const std::string& zone = "FRONT");
nlohmann::json NameElement(const std::string& name);

// A 1280 × 640 screen seen by a camera at the origin with orthographic size 5,
// so one world unit is exactly 64 screen pixels.
inline constexpr int kScreenWidth = 1280;
inline constexpr int kScreenHeight = 640;
inline constexpr float kPixelsPerWorldUnit = 64.0f;
void MakeCamera(int screenWidth = kScreenWidth, int screenHeight = kScreenHeight);
// The screen point over a world point of that camera.
engine::Vector2 ScreenPointOf(engine::Vector2 world);

// The objects a section owns in the scene: its front image with a renderer,
// its front label (with a text) and its marker.
struct SectionObjects {
  engine::GameObject* image = nullptr;
  engine::GameObject* label = nullptr;
  engine::GameObject* mark = nullptr;
};
SectionObjects MakeSectionObjects(const std::string& code, engine::GameObject* parent, bool withLabel = true,
                                  bool withMark = true);

// A board for the input tests, on the camera above. The front picture root
// "Image1" is at the origin with scale 1. Its 100 × 50 colour-key texture has
// section "A" (FF0000) in the left half and "B" (0000FF) in the right half of
// its lower 40 rows and a colour that is no key in its top 10 rows; a box
// collider covers the texture. The controller of topic kTopic reads A and B
// from the content; it is started, but input is off until a test turns it on.
// What a selection does shows on the board: the to-find panel's text, the
// tap effects (objects with their animation states) and the sound effects,
// whose clips are named after the effects ("found", ...); sound is on.
class QuizBoard {
 public:
  static constexpr int kKeyWidth = 100;
  static constexpr int kKeyHeight = 50;
  static constexpr int kNoKeyRows = 10;
  static constexpr engine::Color32 kColorA{255, 0, 0, 255};
  static constexpr engine::Color32 kColorB{0, 0, 255, 255};
  static constexpr engine::Color32 kColorNoKey{10, 20, 30, 255};

  explicit QuizBoard(engine::TestRuntime& runtime);

  GameController& controller() const { return *controller_; }
  engine::GameObject& image1() const { return *image1_; }
  // Screen points over A, over B, over the no-key rows, and beside the collider.
  static engine::Vector2 PointOnA() { return {600.0f, 300.0f}; }
  static engine::Vector2 PointOnB() { return {700.0f, 300.0f}; }
  static engine::Vector2 PointOnNoKey() { return {600.0f, 368.0f}; }
  static engine::Vector2 PointOffBoard() { return {100.0f, 100.0f}; }

  // The colour of a section's front image as now drawn.
  static engine::Color ImageColor(const std::string& code);
  // The name the to-find panel shows.
  std::string ToFindText() const;
  // Where an effect ("EffectCorrect", "EffectFail") was last placed, in world units.
  static engine::Vector2 EffectPosition(const std::string& effect);

 private:
  GameController* controller_ = nullptr;
  engine::GameObject* image1_ = nullptr;
};

// The clip names of the sound effects played so far.
std::vector<std::string> PlayedSounds(engine::TestRuntime& runtime);

// Writes A and B to the content the board reads.
void WriteBoardSections(const QuizContent& content);

// An overlay canvas with an event system and one image of `size` centred on
// the screen point `center`, on `layer`.
engine::GameObject& MakeInterfaceElement(engine::Vector2 center, engine::Vector2 size, int layer);

}  // namespace quorvex::testsupport
