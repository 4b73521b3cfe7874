#pragma once

#include "GeneratedTopic.h"

#include "engine/math/Vector2.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/TestRuntime.h"
#include "quiz/GameController.h"

#include <string>

namespace quorvex::bench {

// The generated topic's game scene as the game runs it headless (no
// backend): registered and loaded the game's way, study or play mode started
// with the start panel's button, input on, no touch screen and a mouse
// present. In play mode the first target's name has slid in and the clock runs.
class GameSession {
 public:
  enum class Mode { Study, Play };

  static constexpr int kScreenWidth = 1280;
  static constexpr int kScreenHeight = 720;

  GameSession(const GeneratedTopic& topic, Mode mode);

  engine::TestRuntime& test() { return test_; }
  GameController& controller() { return *controller_; }
  // One frame of the runtime.
  void Step() { test_.runtime().Step(test_.frameSeconds()); }
  // The mouse moves to `point` in the next frame.
  void MoveMouse(engine::Vector2 point) { script_.MouseMove(point).NextFrame(); }
  // A click at `point` over the next two frames.
  void Click(engine::Vector2 point) { script_.Click(point); }
  // The screen point over the middle of section `index`'s block on the front view.
  engine::Vector2 ScreenOfSection(int index) const;
  // The section the hit test found last, empty when none.
  std::string TouchedCode() const;
  // The name the to-find panel shows.
  std::string ToFind() const;
  // The to-find panel stands where it rests (no name is sliding in, input is on).
  bool ToFindPanelAtRest() const;

 private:
  void Press(const std::string& name);

  const GeneratedTopic& topic_;
  engine::TestRuntime test_;
  engine::InputScript script_;
  GameController* controller_ = nullptr;
};

}  // namespace quorvex::bench
