#pragma once

#include "engine/core/GameObject.h"

#include <memory>
#include <vector>

namespace engine {
class Sprite;
}

namespace quorvex {

class Modal_WindowViewPresenter;
class PlayerManager;
class ScrollToTop;

// The players panel of the start scene, wired to the player manager: the
// players list (an entry per player and the add tile while fewer than five
// exist), the player editor (name field, avatar, save and remove) and the
// avatar choice, one button per avatar picture, which is also the manager's
// holder of the avatar pictures. Removing asks first through the message
// window. The players and the editor stand beside the avatar choice on a
// landscape screen and above it on a portrait one; choosing or adding a player
// brings the topic menu back to its top (`menuTop`).
class PlayersPanelBuilder {
 public:
  PlayersPanelBuilder() = delete;

  static constexpr const char* kPanelName = "PlayersPanel";
  static constexpr const char* kListName = "PlayersList";
  static constexpr const char* kAvatarsName = "Avatars";
  static constexpr std::size_t kNameCharacterLimit = 16;

  // Answers the panel's root; `avatars` are named like the avatars.
  static engine::GameObject& Build(engine::GameObject& canvas,
                                   const std::vector<std::shared_ptr<engine::Sprite>>& avatars, PlayerManager& players,
                                   Modal_WindowViewPresenter& window, ScrollToTop& menuTop);
};

}  // namespace quorvex
