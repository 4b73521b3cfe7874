#pragma once

#include "FixtureTopic.h"

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/ScopedEnvironment.h"
#include "engine/testing/TestRuntime.h"
#include "quiz/GameController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvex::testsupport {

// The real game scene of the fixture topic, loaded as the game loads it and
// played through the real input: taps (or clicks) at the screen points of the
// fixture's blocks, presses of the scene's controls. Sound effects are on;
// the platform's culture is en-US.
class GameScene : public testing::Test {
 public:
  static constexpr int kScreenWidth = 1280;
  static constexpr int kScreenHeight = 640;

  explicit GameScene(bool touch = true);

  // Loads the topic's scene again, as a new game does.
  void Reload();

  // The screen point over the middle of a section's block, on the view that
  // holds it (the front root anchors both views).
  static engine::Vector2 ScreenOf(const std::string& code, bool back = false);
  // The middle of an interface element on the screen.
  static engine::Vector2 CenterOf(const engine::GameObject& object);
  void Press(const engine::GameObject& object);
  void Press(const std::string& name);
  // Starts play (false) or study (true) with the start panel's controls and
  // waits until input is on and, in play, the first name has slid in.
  void Start(bool study, bool basic);
  // A tap (or a click) at a screen point, and the frames until it is judged.
  void TapAt(engine::Vector2 point);
  void Tap(const std::string& code, bool back = false) { TapAt(ScreenOf(code, back)); }

  // What the learner sees.
  std::string ToFind() const;
  static std::string TextOf(const std::string& object);
  // The colour of an active object's sprite renderer ("S_ROOT", "Section Mark S_ROOT").
  static engine::Color ImageColor(const std::string& object);
  // The colour of a section's image on the front, or on the back for a section only there, shown or not.
  engine::Color SectionColor(const std::string& code) const;
  std::vector<std::string> Sounds() { return runtime.sounds().OneShotNames(); }
  long CountSound(const std::string& clip);
  // The code of the fixture section whose name `name` is, and whether it lies on the back only.
  static std::string CodeOfName(const std::string& name);
  static bool OnTheBackOnly(const std::string& code);
  bool BackShown() const;

  // Finds the named target: turns the picture to its side when needed, taps
  // it, and waits until the next name has slid in.
  void FindTarget();
  // Taps a section that is not the target and not found yet, on the shown
  // side when there is one, and waits until the tap is judged.
  void Miss();
  // Plays a whole game, every target found at once; returns the targets in order.
  std::vector<std::string> PlayToTheEnd();

  engine::ScopedEnvironment environment;
  FixtureTopic topic;
  engine::TestRuntime runtime{{topic.contentDir()}};
  engine::InputScript script{runtime.runtime()};
  std::vector<std::string> registered;
  GameController* gc = nullptr;
};

// The same scene on a desktop with a mouse and no touch screen.
class GameSceneWithMouse : public GameScene {
 protected:
  GameSceneWithMouse() : GameScene(false) {}
};

}  // namespace quorvex::testsupport
