#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

#include <memory>

namespace engine {
class Sprite;
}

namespace quorvex {

class ScrollToTop;
class StartSceneAssets;

// What the start scene's other parts are wired to.
struct TopicMenuObjects {
  engine::Button* settingsButton = nullptr;
  // The current player's chip, which opens the players panel; it is also
  // the player manager's player panel ("Name", "Mask/Avatar").
  engine::Button* playersButton = nullptr;
  engine::GameObject* playerPanel = nullptr;
  // Brings the topic menu back to its first row.
  ScrollToTop* menuTop = nullptr;
};

// The start scene's menu on its canvas: the top bar (the game's name, the
// current player's chip, the girl/boy switch and the settings button) and
// below it the topic menu, a scroll view with inertia over a grid with one
// entry per topic of the catalogue (its icon, title, best percentage and
// completion mark), whose cards share the menu's width by the screen's shape.
class TopicMenuBuilder {
 public:
  TopicMenuBuilder() = delete;

  static constexpr const char* kMenuContentName = "TopicGrid";

  // `defaultAvatar`: what the chip shows until the player manager has started.
  static TopicMenuObjects Build(engine::GameObject& canvas, const StartSceneAssets& assets,
                                const std::shared_ptr<engine::Sprite>& defaultAvatar);
};

}  // namespace quorvex
