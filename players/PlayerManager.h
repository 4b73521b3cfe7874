#pragma once

#include "catalogue/GameIds.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "players/PlayerData.h"
#include "players/SectionCodeMap.h"
#include "players/UsersFile.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Image;
class InputField;
class Sprite;
}  // namespace engine

namespace quorvex {

// Owns the player profiles: reads the users file when its scene starts, makes
// sure one player exists, fills the players list, hands out ids, and lets the
// learner add, edit, remove and choose players. The current player is the one
// whose id is stored under "CurrentPlayerID". On the partner edition the users
// file is neither read nor written.
class PlayerManager : public engine::Component {
  ENGINE_COMPONENT(PlayerManager)

 public:
  using PlayerData = quorvex::PlayerData;

  // Starts before the components that read the current player when they start.
  static constexpr int kExecutionOrder = -100;
  static constexpr const char* kLastPlayerIdKey = "lastPlayerID";
  static constexpr const char* kPlayerTerm = "Player";
  // The add tile is offered while fewer players than this exist.
  static constexpr std::size_t kListedPlayersLimit = 5;

  std::int32_t lastPlayerID = 0;
  PlayerData playerData;
  std::string filepath;
  // Set in the scene: an entry of the players list (a toggle; children "ID",
  // "Name", "Avatar BG/Mask/Avatar"), the player panel ("Name", "Mask/Avatar"),
  // the add tile, the list's container (may stay unset), the holder of the
  // avatar pictures (one child per avatar, named like it) and the editor's controls.
  engine::Ref<engine::GameObject> playerItemTemplate;
  engine::Ref<engine::GameObject> playerPanel;
  engine::Ref<engine::GameObject> addPlayerTemplate;
  engine::Ref<engine::GameObject> playersPanel;
  engine::Ref<engine::GameObject> avatarsList;
  engine::Ref<engine::InputField> editPlayerName;
  engine::Ref<engine::Image> editPlayerAvatar;

  int ExecutionOrder() const override { return kExecutionOrder; }
  void Start() override;

  // Hands out the id after the largest one stored or held; when none is left
  // (2147483647 is taken), logs an error and adds nothing.
  void AddPlayer(bool isDefault);
  void RefreshPlayerScrollList();
  void UpdateEditPanelWithPlayer(const Player& player);
  void EditPlayer();
  // The first player with that id, else the last player; nullptr without
  // players. Valid until the players list changes.
  Player* GetPlayerWithID(std::int32_t idPlayer);
  void UpdatePlayer();
  void RemovePlayer();
  void PlayerSelected(engine::GameObject& playerItem);
  void SelectPlayerForPlay();
  SectionCodeMap GetRemovedSections(GAME_IDs gameID);
  void SaveRemovedSections(GAME_IDs gameID, const std::vector<std::string>& removedCodes);
  // The picture index of the current player's avatar: ceil(n / 2) - 1 for the
  // digit n at position 7 of its name, counted in UTF-16 units (AvatarName;
  // 0 for anything else, giving -1).
  std::int32_t GetPlayerAvatarNumber();

  void ReadData();
  void WriteData();

 private:
  static std::int32_t CurrentId();
  static void SetCurrentId(std::int32_t id);
  Player* CurrentPlayer() { return GetPlayerWithID(CurrentId()); }
  // The picture of the avatarsList child named `avatar`, if there is one.
  std::shared_ptr<engine::Sprite> AvatarPicture(const std::string& avatar) const;
  void ShowAvatar(engine::GameObject& holder, const char* imagePath, const std::string& avatar) const;
  void ShowAvatar(engine::Image& image, const std::string& avatar) const;

  std::optional<UsersFile> file_;
};

}  // namespace quorvex
