/*
 * Keeps the player list in memory and mirrors it to the users file and the scene. The current
 * player is held only as an id in the preferences, so methods look the player up afresh through
 * CurrentPlayer. Start loads the counter and the file, then fills the list; after that, the
 * editing methods change playerData first, refresh the widgets where needed and write the whole
 * file last. Scene references may be unset, and the steps that need them are then skipped.
 */
#include "players/PlayerManager.h"

#include "catalogue/MV_Runtime.h"
#include "catalogue/MyConstants.h"
#include "engine/core/Log.h"
#include "engine/services/Application.h"
#include "engine/services/Localization.h"
#include "engine/services/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/world/Sprite.h"
#include "engine/world/SpriteRenderer.h"
#include "players/AvatarName.h"
#include "players/ScoreManager.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace quorvex {

namespace {

constexpr const char* kEntryIdPath = "ID";
constexpr const char* kEntryNamePath = "Name";
constexpr const char* kEntryAvatarPath = "Avatar BG/Mask/Avatar";
constexpr const char* kPanelNamePath = "Name";
constexpr const char* kPanelAvatarPath = "Mask/Avatar";

void SetChildText(engine::GameObject& holder, const char* path, const std::string& text) {
  engine::GameObject* child = holder.FindChild(path);
  if (auto* label = child ? child->GetComponent<engine::Text>() : nullptr) label->text = text;
}

std::string PlayerTerm() { return engine::Localization::Get().Translate(PlayerManager::kPlayerTerm); }

}  // namespace

// The default 0 matches no id from a fresh counter, which starts at 1; GetPlayerWithID then falls
// back to the last player.
std::int32_t PlayerManager::CurrentId() { return engine::Prefs::Get().GetInt(MyConstants::PP_CURRENT_PLAYER_ID, 0); }

void PlayerManager::SetCurrentId(std::int32_t id) { engine::Prefs::Get().SetInt(MyConstants::PP_CURRENT_PLAYER_ID, id); }

// The order matters: ReadData opens the file named by filepath, and AddPlayer counts on from
// lastPlayerID and the players just read.
void PlayerManager::Start() {
  lastPlayerID = engine::Prefs::Get().GetInt(kLastPlayerIdKey, 0);
  filepath = (engine::Application::Get().persistentDataPath() / MyConstants::PP_USERS_FILE_NAME).string();
  ReadData();
  if (playerData.allPlayers.empty()) {
    AddPlayer(true);
    if (!playerData.allPlayers.empty()) engine::Log::Info("player added");
  }
  RefreshPlayerScrollList();
}

void PlayerManager::ReadData() {
  // The file object is reused while the path stays the same and rebuilt when filepath, a public
  // field, has changed.
  if (!file_ || file_->path() != filepath) file_.emplace(filepath);
  // The partner edition keeps no profiles between scenes: its users file stays unread.
  playerData = MV_Runtime::IsPartnerEdition() ? PlayerData{} : file_->Read();
}

void PlayerManager::WriteData() {
  // Before the first ReadData there is no file object, so nothing is written.
  if (!file_ || MV_Runtime::IsPartnerEdition()) return;
  if (file_->Write(playerData)) engine::Log::Info("Writing to '" + filepath + "'");
}

void PlayerManager::AddPlayer(bool isDefault) {
  // A counter lost with the preference store (a damaged file is set aside and
  // the store starts empty) must not hand out an id that a stored player has:
  // the new player would share that player's scores.
  for (const Player& player : playerData.allPlayers) lastPlayerID = std::max(lastPlayerID, player.id);
  // Ids only grow and are never handed out twice, so none is left after the largest.
  if (lastPlayerID == std::numeric_limits<std::int32_t>::max()) {
    engine::Log::Error("AddPlayer: no player id is left above " + std::to_string(lastPlayerID) + "; no player added");
    return;
  }
  // With a stored counter of 2 and players 1 and 7, the loop above raises the counter to 7 and the
  // new player gets 8. The counter is not taken back if the file write fails later.
  ++lastPlayerID;
  engine::Prefs::Get().SetInt(kLastPlayerIdKey, lastPlayerID);
  playerData.allPlayers.push_back(Player{lastPlayerID, isDefault ? PlayerTerm() : std::string(), kDefaultAvatar, std::nullopt});
  if (isDefault) {
    SetCurrentId(lastPlayerID);
  } else {
    // A player added by hand starts with an empty name. This call also makes that player current,
    // so the UpdatePlayer that follows the editing finds the right record.
    UpdateEditPanelWithPlayer(playerData.allPlayers.back());
  }
  WriteData();
}

void PlayerManager::RefreshPlayerScrollList() {
  engine::GameObject* panel = playersPanel.Get();
  if (panel == nullptr) return;
  for (std::size_t i = panel->childCount(); i-- > 0;) {
    // Hidden at once, gone at the end of the frame.
    engine::GameObject& child = panel->GetChild(i);
    child.SetActive(false);
    // Destroyed children stay in the panel until the end of the frame, so a second refresh in the
    // same frame meets them again and must not destroy them twice.
    if (!child.destroyPending()) engine::GameObject::Destroy(child);
  }
  const std::int32_t current = CurrentId();
  if (engine::GameObject* entryTemplate = playerItemTemplate.Get()) {
    for (std::size_t i = 0; i < playerData.allPlayers.size(); ++i) {
      // The copy and the index, unlike a reference or an iterator, stay valid should the list
      // change while an entry is being built.
      const Player player = playerData.allPlayers[i];
      engine::GameObject& entry = engine::GameObject::Instantiate(*entryTemplate, panel, false);
      entry.name = player.name;
      SetChildText(entry, kEntryIdPath, std::to_string(player.id));
      SetChildText(entry, kEntryNamePath, player.name);
      ShowAvatar(entry, kEntryAvatarPath, player.avatar);
      // Compares with the stored id itself, without the fallback of GetPlayerWithID: an id that no
      // player has switches on no entry here.
      if (player.id == current) {
        if (auto* toggle = entry.GetComponent<engine::Toggle>()) toggle->SetIsOn(true);
      }
    }
  }
  // The limit only hides the add tile. Four players still get it, five do not; longer lists are
  // shown in full, and AddPlayer does not check the limit.
  if (playerData.allPlayers.size() >= kListedPlayersLimit) return;
  if (engine::GameObject* addTemplate = addPlayerTemplate.Get()) {
    engine::GameObject::Instantiate(*addTemplate, panel, false).SetActive(true);
  }
}

void PlayerManager::UpdateEditPanelWithPlayer(const Player& player) {
  // Opening the editor for a player makes that player current, which UpdatePlayer relies on when
  // it saves.
  SetCurrentId(player.id);
  if (auto* field = editPlayerName.Get()) field->SetText(player.name);
  if (auto* image = editPlayerAvatar.Get()) ShowAvatar(*image, player.avatar);
}

void PlayerManager::EditPlayer() {
  if (Player* player = CurrentPlayer()) UpdateEditPanelWithPlayer(*player);
}

Player* PlayerManager::GetPlayerWithID(std::int32_t idPlayer) {
  auto& players = playerData.allPlayers;
  if (players.empty()) return nullptr;
  for (Player& player : players) {
    if (player.id == idPlayer) return &player;
  }
  // With players 1, 2 and 3 and a stored id of 5, this gives player 3, so callers need to check
  // for null only when the list is empty.
  return &players.back();
}

void PlayerManager::UpdatePlayer() {
  Player* player = CurrentPlayer();
  if (player == nullptr) return;
  const std::string typed = editPlayerName ? editPlayerName->text() : std::string();
  // Only a completely empty field gets the translated default; a name of spaces is kept as typed.
  player->name = typed.empty() ? PlayerTerm() : typed;
  if (auto* image = editPlayerAvatar.Get(); image != nullptr && image->sprite != nullptr) {
    // The sprite's own name is stored, while AvatarPicture searches by child name, so each
    // picture's sprite must be named like its child in avatarsList.
    player->avatar = image->sprite->name;
  }
  RefreshPlayerScrollList();
  WriteData();
}

void PlayerManager::RemovePlayer() {
  const std::int32_t currentId = CurrentId();
  Player* player = GetPlayerWithID(currentId);
  if (player == nullptr) return;
  auto& players = playerData.allPlayers;
  // The pointer's distance from the start of the vector gives the index to erase. After this line
  // the pointer must not be used.
  players.erase(players.begin() + (player - players.data()));
  if (auto* scores = engine::GameObject::FindObjectOfType<ScoreManager>()) {
    scores->RemovePlayerScores(currentId);
  } else {
    engine::Log::Warning("RemovePlayer: the scene holds no ScoreManager; the removed player's scores stay");
  }
  if (!players.empty()) {
    // Chosen before the refresh below, which marks the entry of the current player.
    SetCurrentId(players.front().id);
  } else {
    // Removing the last player creates a default one, which AddPlayer also makes current, so the
    // list is not left empty unless the ids have run out.
    AddPlayer(true);
  }
  RefreshPlayerScrollList();
  WriteData();
}

void PlayerManager::PlayerSelected(engine::GameObject& playerItem) {
  auto* toggle = playerItem.GetComponent<engine::Toggle>();
  // An entry that is being switched off chooses nobody.
  if (toggle == nullptr || !toggle->isOn()) return;
  engine::GameObject* idObject = playerItem.FindChild(kEntryIdPath);
  auto* idText = idObject ? idObject->GetComponent<engine::Text>() : nullptr;
  if (idText == nullptr) return;
  const std::string& text = idText->text;
  std::int32_t id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  // The whole text must be one 32-bit number: empty text, "12a" or a value out of range leaves the
  // current player as it was.
  if (error != std::errc() || end != text.data() + text.size()) return;
  SetCurrentId(id);
  SelectPlayerForPlay();
}

void PlayerManager::SelectPlayerForPlay() {
  Player* player = CurrentPlayer();
  engine::GameObject* panel = playerPanel.Get();
  // The panel keeps what it showed before when there is no player to show.
  if (player == nullptr || panel == nullptr) return;
  SetChildText(*panel, kPanelNamePath, player->name);
  ShowAvatar(*panel, kPanelAvatarPath, player->avatar);
}

SectionCodeMap PlayerManager::GetRemovedSections(GAME_IDs gameID) {
  Player* player = CurrentPlayer();
  return player ? player->GetRemovedSections(gameID) : SectionCodeMap();
}

void PlayerManager::SaveRemovedSections(GAME_IDs gameID, const std::vector<std::string>& removedCodes) {
  Player* player = CurrentPlayer();
  if (player == nullptr) return;
  player->SaveRemovedSections(gameID, removedCodes);
  WriteData();
}

std::int32_t PlayerManager::GetPlayerAvatarNumber() {
  const Player* player = CurrentPlayer();
  const int digit = player != nullptr ? AvatarName::Digit(player->avatar) : 0;
  // Integer division pairs the digits: 1 and 2 give 0, 3 and 4 give 1, 9 gives 4, and 0 gives -1.
  // The default avatar "Avatar_1_1" gives 0.
  return (digit + 1) / 2 - 1;  // ceil(digit / 2) - 1
}

std::shared_ptr<engine::Sprite> PlayerManager::AvatarPicture(const std::string& avatar) const {
  engine::GameObject* holder = avatarsList.Get();
  if (holder == nullptr) return nullptr;
  for (std::size_t i = 0; i < holder->childCount(); ++i) {
    engine::GameObject& child = holder->GetChild(i);
    // A matching child with neither a renderer nor an image is passed over, and the search goes on
    // to later children of the same name.
    if (child.name != avatar) continue;
    if (auto* renderer = child.GetComponent<engine::SpriteRenderer>()) return renderer->sprite;
    if (auto* image = child.GetComponent<engine::Image>()) return image->sprite;
  }
  return nullptr;
}

void PlayerManager::ShowAvatar(engine::GameObject& holder, const char* imagePath, const std::string& avatar) const {
  engine::GameObject* child = holder.FindChild(imagePath);
  if (auto* image = child ? child->GetComponent<engine::Image>() : nullptr) ShowAvatar(*image, avatar);
}

void PlayerManager::ShowAvatar(engine::Image& image, const std::string& avatar) const {
  if (auto picture = AvatarPicture(avatar)) {
    image.sprite = std::move(picture);
  } else {
    // The image keeps its earlier picture, so a wrong avatar name shows up only in the log.
    engine::Log::Warning("No avatar picture named '" + avatar + "'");
  }
}

}  // namespace quorvex
