#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/testing/InputScript.h"
#include "quiz/GameController.h"

#include <optional>
#include <string>
#include <vector>

namespace quorvex::screenshot {

// Brings a game scene into a state worth a look by playing it as a learner
// would, with mouse clicks on its controls and on the picture: choosing the
// basic level, starting play or study, showing all labels, turning the
// picture, missing a target, playing to the end, starting the review.
class GamePoser {
 public:
  // The steps --pose may name (besides "boy", which applies before the scene loads).
  static const std::vector<std::string>& Steps();

  GamePoser(engine::Runtime& runtime, engine::SdlBackend& backend, GameController& game);

  // Runs one step; throws std::runtime_error when the scene cannot take it.
  void Run(const std::string& step);

 private:
  void Frames(int count);
  void Seconds(float seconds);
  void Click(engine::Vector2 screenPoint);
  void Press(const std::string& control);
  // The code of the section whose label shows `name`.
  std::optional<std::string> CodeNamed(const std::string& name) const;
  // The screen point of a section's hint anchor on the view that shows, if it is on it.
  std::optional<engine::Vector2> AnchorOnScreen(const std::string& code) const;
  // Finds the named target, turning the picture when it lies on the other side.
  void FindTarget();
  // Taps a section that is neither the target nor found yet, on the view that shows.
  void Miss();
  bool BackShown() const;

  engine::Runtime& runtime_;
  engine::SdlBackend& backend_;
  GameController& game_;
  engine::InputScript script_;
};

}  // namespace quorvex::screenshot
