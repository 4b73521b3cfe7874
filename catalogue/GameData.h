#pragma once

#include <string>

namespace quorvex {

// Hands the chosen topic's title from the menu to the game scene. Empty until
// the first topic is chosen; kept across scene changes.
class GameData {
 public:
  GameData() = delete;

  static std::string windowTitle;
};

}  // namespace quorvex
