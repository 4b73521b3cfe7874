/*
 * Converts between PlayerData and the bytes of the users file, with a graph as the step between.
 * Encode works from the inside out: a player's removed sections, the player, the players list, the
 * root. Decode starts at the root and copies the records out, so the result does not depend on the
 * graph, which ends with the call. Both directions keep a player without a removed-sections list
 * apart from one whose list is empty.
 */
#include "players/UsersFileFormat.h"

#include "engine/nrbf/StreamReader.h"
#include "engine/nrbf/StreamWriter.h"
#include "players/RecordClasses.h"
#include "players/RecordGraphBuilder.h"
#include "players/RecordGraphReader.h"

namespace quorvex {

using engine::nrbf::Value;

namespace {

// Member positions, as RecordClasses lays them out.
constexpr std::size_t kAllPlayers = 0;
// kId to kRemovedSections index a Player record; kGameId and kSectionCode index a RemovedSection
// record and so start at 0 again.
constexpr std::size_t kId = 0;
constexpr std::size_t kName = 1;
constexpr std::size_t kAvatar = 2;
constexpr std::size_t kRemovedSections = 3;
constexpr std::size_t kGameId = 0;
constexpr std::size_t kSectionCode = 1;

// Returns a reference to a new list object, even for no sections; such empty lists share one
// zero-length array within the builder.
Value EncodeRemovedSections(RecordGraphBuilder& builder, const std::vector<RemovedSection>& sections) {
  std::vector<Value> items;
  items.reserve(sections.size());
  for (const RemovedSection& section : sections) {
    items.push_back(Value::Reference(builder.Object(
        RecordClasses::RemovedSection(), {builder.GameId(section.gameID), builder.String(section.sectionCode)})));
  }
  return builder.List(RecordClasses::RemovedSectionList(), RecordClasses::RemovedSection().name, items);
}

}  // namespace

std::vector<std::uint8_t> UsersFileFormat::Encode(const PlayerData& data) {
  RecordGraphBuilder builder;
  std::vector<Value> players;
  players.reserve(data.allPlayers.size());
  for (const Player& player : data.allPlayers) {
    // An unset optional is written as null and an empty vector as a list of size 0, so Decode can
    // restore the same state.
    const Value removed = player.removedSections ? EncodeRemovedSections(builder, *player.removedSections) : Value::Null();
    players.push_back(Value::Reference(builder.Object(
        RecordClasses::Player(),
        {Value::Int32(player.id), builder.String(player.name), builder.String(player.avatar), removed})));
  }
  const Value list = builder.List(RecordClasses::PlayerList(), RecordClasses::Player().name, players);
  const auto root = builder.Object(RecordClasses::PlayerData(), {list});
  return engine::nrbf::StreamWriter::Write(builder.Finish(root));
}

PlayerData UsersFileFormat::Decode(std::span<const std::uint8_t> bytes, std::size_t* skippedNullPlayers) {
  const engine::nrbf::Graph graph = engine::nrbf::StreamReader::Read(bytes);
  RecordGraphReader reader(graph, bytes.size());
  const auto& root = reader.Root(RecordClasses::PlayerData());
  PlayerData data;
  std::size_t nullPlayers = 0;
  const auto players =
      reader.List(root.values[kAllPlayers], RecordClasses::PlayerList(), RecordClasses::Player(), &nullPlayers);
  // Set before the early return, so an absent list reports 0. If the root or the list is
  // malformed, the exception comes first and the caller's counter stays as it was.
  if (skippedNullPlayers != nullptr) *skippedNullPlayers = nullPlayers;
  if (!players) return data;  // an absent list reads as an empty one
  data.allPlayers.reserve(players->size());
  for (const auto* record : *players) {
    Player player;
    player.id = reader.Int32(*record, kId);
    player.name = reader.String(*record, kName);
    player.avatar = reader.String(*record, kAvatar);
    // Null is accepted for the list itself but not for its items: without a counter, a null
    // section throws and the whole file fails to decode.
    const auto sections = reader.List(record->values[kRemovedSections], RecordClasses::RemovedSectionList(),
                                      RecordClasses::RemovedSection());
    if (sections) {
      // Creates the vector even when the list has no items, which marks the list as present but
      // empty.
      player.removedSections.emplace();
      player.removedSections->reserve(sections->size());
      for (const auto* section : *sections) {
        // Each section's code is copied and charged to the reader's budget, also when many
        // sections refer to one string object.
        player.removedSections->push_back({reader.GameId(*section, kGameId), reader.String(*section, kSectionCode)});
      }
    }
    data.allPlayers.push_back(std::move(player));
  }
  return data;
}

}  // namespace quorvex
