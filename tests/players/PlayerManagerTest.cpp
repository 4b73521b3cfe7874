/*
 * Drives the player manager inside a real scene and runtime, with the preferences and the users
 * file as its stores. A test usually puts data on disk or in the preferences, calls scene.Start(),
 * acts through the manager or its editor widgets, and then compares memory, preferences, shown
 * tiles and the file read back. The order matters because the manager loads the stored players
 * during Start. Later tests cover damaged files, failed writes, the end of the id range, the start
 * order of components, and an edition that leaves the users file alone.
 */
#include "FileSizeLimit.h"
#include "ManagerScene.h"

#include "catalogue/MyConstants.h"
#include "engine/nrbf/StreamWriter.h"
#include "engine/services/FileIO.h"
#include "engine/services/Prefs.h"
#include "engine/testing/NamedPipe.h"
#include "players/RecordClasses.h"
#include "players/RecordGraphBuilder.h"
#include "players/ScoresFileFormat.h"
#include "players/UsersFile.h"
#include "players/UsersFileFormat.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <limits>

namespace quorvex::testing {
namespace {

namespace fs = std::filesystem;
using engine::LogLevel;

// Gives 0 when no current player was ever stored, which the end-of-range test relies on.
int CurrentId() { return engine::Prefs::Get().GetInt(MyConstants::PP_CURRENT_PLAYER_ID); }

// Reads the file from disk on each call, so a comparison with the manager's playerData shows
// whether a change was really written and not just kept in memory.
PlayerData StoredPlayers() { return UsersFile(ManagerScene::UsersPath()).Read(); }

std::string Contents(const fs::path& path) { return engine::ReadWholeFile(path).bytes; }

// Makes ids 1 to count with the names "P1", "P2" and so on; Players(3) ends with id 3. It leaves
// the "lastPlayerID" preference untouched, so a test that needs the counter to agree sets it
// itself.
PlayerData Players(int count) {
  PlayerData data;
  for (int i = 1; i <= count; ++i) data.allPlayers.push_back(Player{i, "P" + std::to_string(i), "Avatar_3_2", std::nullopt});
  return data;
}

class PlayerManagerTest : public ::testing::Test {
 protected:
  // Has to run before scene.Start() for the manager to load the data. ASSERT_TRUE returns from the
  // enclosing function, so this helper must return void.
  void StoreUsers(const PlayerData& data) { ASSERT_TRUE(UsersFile(ManagerScene::UsersPath()).Write(data)); }

  // Must stay above scene: members are built in declaration order, and scene takes the runtime in
  // its constructor.
  engine::TestRuntime app;
  ManagerScene scene{app};
};

// With no file and no counter the first id is 1. In the shown tiles "*" marks the current player
// and "+" is the add tile.
TEST_F(PlayerManagerTest, FirstStartMakesOneCurrentDefaultPlayerAndWritesTheFile) {
  scene.Start();
  const PlayerData expected{{Player{1, "Player", "Avatar_1_1", std::nullopt}}};
  EXPECT_EQ(scene.players->playerData, expected);
  EXPECT_EQ(CurrentId(), 1);
  EXPECT_EQ(engine::Prefs::Get().GetInt("lastPlayerID"), 1);
  EXPECT_EQ(StoredPlayers(), expected);
  EXPECT_TRUE(app.logs().Contains(LogLevel::Info, "player added"));
  EXPECT_TRUE(app.logs().Contains(LogLevel::Info, "Writing to '" + ManagerScene::UsersPath().string() + "'"));
  EXPECT_EQ(scene.Shown(), (std::vector<std::string>{"Player*", "+"}));
}

TEST_F(PlayerManagerTest, TheNextIdFollowsTheStoredCounter) {
  engine::Prefs::Get().SetInt("lastPlayerID", 7);
  scene.Start();
  ASSERT_EQ(scene.players->playerData.allPlayers.size(), 1u);
  EXPECT_EQ(scene.players->playerData.allPlayers[0].id, 8);
  EXPECT_EQ(engine::Prefs::Get().GetInt("lastPlayerID"), 8);
  EXPECT_EQ(CurrentId(), 8);
}

// The next id has to respect the stored players as well as the counter: with ids 1 to 3 on disk
// and no counter, the new player gets 4. Scores refer to a player by id, so a repeated id would
// give the new player someone else's results.
TEST_F(PlayerManagerTest, ALostCounterNeverRepeatsAStoredPlayersId) {
  StoreUsers(Players(3));  // the users file survived; "lastPlayerID" did not
  scene.Start();
  scene.players->AddPlayer(false);
  ASSERT_EQ(scene.players->playerData.allPlayers.size(), 4u);
  EXPECT_EQ(scene.players->playerData.allPlayers.back().id, 4);
  EXPECT_EQ(engine::Prefs::Get().GetInt("lastPlayerID"), 4);
}

TEST_F(PlayerManagerTest, TheAddTileShowsOnlyWhileFewerThanFivePlayersExist) {
  StoreUsers(Players(4));
  engine::Prefs::Get().SetInt("lastPlayerID", 4);
  engine::Prefs::Get().SetInt(MyConstants::PP_CURRENT_PLAYER_ID, 2);
  scene.Start();
  EXPECT_EQ(scene.Shown(), (std::vector<std::string>{"P1", "P2*", "P3", "P4", "+"}));

  // AddPlayer makes the fifth player current at once but leaves the tiles alone, so "P2*" is still
  // shown while the stored current id is already 5. UpdatePlayer rebuilds the tiles.
  scene.players->AddPlayer(false);
  EXPECT_EQ(scene.Shown(), (std::vector<std::string>{"P1", "P2*", "P3", "P4", "+"})) << "adding does not refresh";
  EXPECT_EQ(CurrentId(), 5);
  // The text goes to the current player, now id 5. With five players the "+" tile disappears from
  // the refreshed list.
  scene.editName->SetText("Eve");
  scene.players->UpdatePlayer();
  EXPECT_EQ(scene.Shown(), (std::vector<std::string>{"P1", "P2", "P3", "P4", "Eve*"}));
}

TEST_F(PlayerManagerTest, AddingFromTheListLoadsTheNewPlayerIntoTheEditor) {
  scene.Start();
  // A leftover text makes the later check meaningful: the field can only be empty if AddPlayer
  // loaded the new player into it.
  scene.editName->SetText("old");
  scene.players->AddPlayer(false);
  const Player& added = scene.players->playerData.allPlayers.back();
  // A player added this way starts with an empty name, unlike the default player from the first
  // start, who is called "Player".
  EXPECT_EQ(added, (Player{2, "", "Avatar_1_1", std::nullopt}));
  EXPECT_EQ(CurrentId(), 2);
  EXPECT_EQ(scene.editName->text(), "");
  ASSERT_NE(scene.editAvatar->sprite, nullptr);
  EXPECT_EQ(scene.editAvatar->sprite->name, "Avatar_1_1");
  EXPECT_EQ(StoredPlayers().allPlayers.size(), 2u);
}

// The editor's widgets are the source of the update: the name comes from the text field and the
// avatar from the name of the sprite shown. An empty text is stored as "Player", so no saved
// player ends up nameless here.
TEST_F(PlayerManagerTest, UpdatePlayerStoresTheEditorsNameAndAvatar) {
  scene.Start();
  scene.players->EditPlayer();
  scene.editName->SetText("");
  // Only the sprite's name counts here, because that string is what the stored player keeps as its
  // avatar.
  scene.editAvatar->sprite = engine::Sprite::Create(nullptr, engine::Rect{0, 0, 1, 1}, {0.5f, 0.5f}, 100.0f, "Avatar_9_1");
  scene.players->UpdatePlayer();
  EXPECT_EQ(StoredPlayers().allPlayers.at(0), (Player{1, "Player", "Avatar_9_1", std::nullopt})) << "an empty name is \"Player\"";

  scene.editName->SetText("Ada");
  scene.players->UpdatePlayer();
  EXPECT_EQ(StoredPlayers().allPlayers.at(0).name, "Ada");
  EXPECT_EQ(scene.Shown(), (std::vector<std::string>{"Ada*", "+"}));
}

TEST_F(PlayerManagerTest, RemovingTheOnlyPlayerMakesANewDefaultOneAndDropsItsScores) {
  scene.Start();
  scene.scores->SaveScore(TEETH, 1, 1, 10.0f, 0.5f, 0.5f, "0:10");
  // Id 9 belongs to no player in the list. Its score must survive, which shows that removal
  // matches the removed player's id and does not clear every score without a known player.
  scene.scores->SaveScore(TEETH, 9, 1, 20.0f, 0.5f, 0.5f, "0:20");
  scene.players->RemovePlayer();
  // The replacement gets id 2, not 1: the counter moves on even though the list was empty for a
  // moment, so a removed player's id is not reused.
  EXPECT_EQ(scene.players->playerData, (PlayerData{{Player{2, "Player", "Avatar_1_1", std::nullopt}}}));
  EXPECT_EQ(CurrentId(), 2);
  EXPECT_EQ(StoredPlayers(), scene.players->playerData);
  // Both strings returned by Contents live until the end of the full expression, so the span is
  // still backed by memory while Decode runs. Nothing writes between the two reads, so pointer and
  // size describe equal contents.
  const ScoreData stored = ScoresFileFormat::Decode(
      std::span(reinterpret_cast<const std::uint8_t*>(Contents(ManagerScene::ScoresPath()).data()),
                Contents(ManagerScene::ScoresPath()).size()));
  ASSERT_EQ(stored.allScores.size(), 1u);
  EXPECT_EQ(stored.allScores[0].playerID, 9);
}

TEST_F(PlayerManagerTest, RemovingTheCurrentPlayerMakesTheFirstRemainingOneCurrent) {
  StoreUsers(Players(3));
  engine::Prefs::Get().SetInt(MyConstants::PP_CURRENT_PLAYER_ID, 1);
  scene.Start();
  scene.players->RemovePlayer();
  EXPECT_EQ(CurrentId(), 2);
  EXPECT_EQ(scene.Shown(), (std::vector<std::string>{"P2*", "P3", "+"}));
}

// GetPlayerWithID returns null only for an empty list here; for an id that matches nobody it gives
// the last player. With players 1 to 3 and current id 42 that is player 3.
TEST_F(PlayerManagerTest, AnUnknownCurrentIdSelectsTheLastPlayer) {
  EXPECT_EQ(scene.players->GetPlayerWithID(1), nullptr) << "no players before the start";
  StoreUsers(Players(3));
  engine::Prefs::Get().SetInt(MyConstants::PP_CURRENT_PLAYER_ID, 42);
  scene.Start();
  ASSERT_NE(scene.players->GetPlayerWithID(42), nullptr);
  EXPECT_EQ(scene.players->GetPlayerWithID(42)->id, 3);
  EXPECT_EQ(scene.players->GetPlayerWithID(2)->id, 2);
  // Removal follows the same fallback as the lookup: current id 42 matches nobody, so player 3 is
  // removed and 1 and 2 remain.
  scene.players->RemovePlayer();
  EXPECT_EQ(scene.players->playerData.allPlayers.size(), 2u);
  EXPECT_EQ(scene.players->playerData.allPlayers.back().id, 2) << "the last player went";
}

// The handler looks at the entry's toggle before acting. While it is off the current id stays 1;
// once it is on, the id becomes 2 and the panel shows that player's name and avatar.
TEST_F(PlayerManagerTest, PlayerSelectedActsOnlyForAnEntryThatIsOn) {
  StoreUsers(Players(2));
  engine::Prefs::Get().SetInt(MyConstants::PP_CURRENT_PLAYER_ID, 1);
  scene.Start();
  // Children count from 0, so this is the tile of "P2".
  engine::GameObject& second = scene.list->GetChild(1);
  auto& toggle = *second.GetComponent<engine::Toggle>();
  // The toggle is set without notification so that the direct PlayerSelected call below is what
  // the test observes.
  toggle.SetIsOnWithoutNotify(false);
  scene.players->PlayerSelected(second);
  EXPECT_EQ(CurrentId(), 1);

  toggle.SetIsOnWithoutNotify(true);
  scene.players->PlayerSelected(second);
  EXPECT_EQ(CurrentId(), 2);
  EXPECT_EQ(scene.panel->FindChild("Name")->GetComponent<engine::Text>()->text, "P2");
  EXPECT_EQ(scene.panel->FindChild("Mask/Avatar")->GetComponent<engine::Image>()->sprite->name, "Avatar_3_2");
}

TEST_F(PlayerManagerTest, RemovedSectionsAreTheCurrentPlayersAndReachTheFile) {
  scene.Start();
  EXPECT_TRUE(scene.players->GetRemovedSections(TEETH).empty());
  scene.players->SaveRemovedSections(TEETH, {"MOLAR", "CANINE"});
  // Saving an empty set for another topic must add no entry and must leave the TEETH entries in
  // place, as the two-element list below confirms.
  scene.players->SaveRemovedSections(TONGUE, {});
  const auto removed = scene.players->GetRemovedSections(TEETH);
  EXPECT_TRUE(removed.Get("MOLAR"));
  EXPECT_TRUE(removed.Get("CANINE"));
  EXPECT_EQ(StoredPlayers().allPlayers.at(0).removedSections,
            (std::vector<RemovedSection>{{TEETH, "MOLAR"}, {TEETH, "CANINE"}}));
}

struct AvatarNumberCase {
  std::string avatar;
  // Expected result; -1 stands for an avatar name without a digit from 1 to 9 at position 7,
  // including names too short to have that position.
  int number;
};

// Inherits the scene fixture and adds the parameter, so each avatar name runs with a fresh runtime
// and scene.
class PlayerManagerAvatarNumber : public PlayerManagerTest, public ::testing::WithParamInterface<AvatarNumberCase> {};

// Positions count from 0, so in "Avatar_3_2" position 7 holds the "3". The digits pair up as
// (digit - 1) / 2 in whole numbers: 1 and 2 give 0, 3 gives 1, 8 gives 3 and 9 gives 4.
TEST_P(PlayerManagerAvatarNumber, ComesFromTheDigitAtPositionSeven) {
  StoreUsers(PlayerData{{Player{1, "n", GetParam().avatar, std::nullopt}}});
  scene.Start();
  EXPECT_EQ(scene.players->GetPlayerAvatarNumber(), GetParam().number);
}

// Position 7 counts UTF-16 units: in "Avatär_3_1" it is the "3" (byte 7 is
// the "_"), an emoji before it takes two positions and a cut-short sequence one.
INSTANTIATE_TEST_SUITE_P(Avatars, PlayerManagerAvatarNumber,
                         ::testing::Values(AvatarNumberCase{"Avatar_1_1", 0}, AvatarNumberCase{"Avatar_2_1", 0},
                                           AvatarNumberCase{"Avatar_3_2", 1}, AvatarNumberCase{"Avatar_8_1", 3},
                                           AvatarNumberCase{"Avatar_9_1", 4}, AvatarNumberCase{"Avatar_x_1", -1},
                                           AvatarNumberCase{"Avatar_0_1", -1}, AvatarNumberCase{"Avatar", -1},
                                           AvatarNumberCase{"Avatär_3_1", 1}, AvatarNumberCase{"名前名前名前名5_1", 2},
                                           AvatarNumberCase{"Ava\U0001F600r_7_1", 3},
                                           AvatarNumberCase{"Av\xe2\x82tar_5", 2}));

TEST_F(PlayerManagerTest, ADamagedUsersFileIsKeptAsideAndAFreshOneWritten) {
  // An ofstream creates files but no folders, so the data folder has to exist before the damaged
  // file can be placed in it.
  fs::create_directories(ManagerScene::DataFolder());
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the scene reads it.
  std::ofstream(ManagerScene::UsersPath(), std::ios::binary) << "not a users file";
  scene.Start();
  EXPECT_EQ(scene.players->playerData.allPlayers.size(), 1u);
  EXPECT_EQ(StoredPlayers(), scene.players->playerData);
  // Counts the copies to prove there is exactly one; its content check shows that the damaged
  // bytes were preserved and not replaced by the new file's.
  int aside = 0;
  for (const auto& entry : fs::directory_iterator(ManagerScene::DataFolder())) {
    if (entry.path().filename().string().starts_with("quorvex-users.dat.damaged-")) {
      ++aside;
      EXPECT_EQ(Contents(entry.path()), "not a users file");
    }
  }
  EXPECT_EQ(aside, 1);
  EXPECT_EQ(app.logs().Count(LogLevel::Error), 1u);
}

// A write that fails must cost neither the old file nor the change in memory. The file keeps one
// player while the manager holds two, and the next successful write stores the complete
// playerData, so both earlier changes arrive together.
TEST_F(PlayerManagerTest, AFailedWriteKeepsEveryChangeForTheNextWrite) {
  scene.Start();
  {
    // The limit lasts for this block only; the UpdatePlayer call after the closing brace has to be
    // able to write again.
    FileSizeLimit full(0);  // as on a full disk
    scene.players->SaveRemovedSections(TEETH, {"MOLAR"});
    scene.players->AddPlayer(false);
  }
  EXPECT_TRUE(app.logs().Contains(LogLevel::Error, "Cannot write"));
  EXPECT_EQ(StoredPlayers().allPlayers.size(), 1u) << "the old file stays";
  scene.players->UpdatePlayer();
  EXPECT_EQ(StoredPlayers(), scene.players->playerData);
  EXPECT_EQ(StoredPlayers().allPlayers.at(0).removedSections, (std::vector<RemovedSection>{{TEETH, "MOLAR"}}));
}

// Opening a named pipe for reading normally blocks until some process opens it for writing, so a
// plain read would hang the start.
TEST_F(PlayerManagerTest, AUsersFileThatIsANamedPipeIsKeptAsideAndTheSceneStartsWithANewPlayer) {
  fs::create_directories(ManagerScene::DataFolder());
  engine::NamedPipe pipe(ManagerScene::UsersPath());
  // Start runs under a time limit so that a blocking open fails the test and does not stall the
  // whole run.
  EXPECT_TRUE(pipe.FinishesWithin(std::chrono::seconds(2), [&] { scene.Start(); })) << "the start waited for a writer";
  EXPECT_EQ(scene.players->playerData.allPlayers.size(), 1u);
  EXPECT_EQ(StoredPlayers(), scene.players->playerData) << "a fresh users file is written";
  int aside = 0;
  for (const auto& entry : fs::directory_iterator(ManagerScene::DataFolder())) {
    if (entry.path().filename().string().starts_with("quorvex-users.dat.damaged-")) {
      ++aside;
      // The entry set aside is still a pipe, so it was moved as it is and not read and copied.
      EXPECT_TRUE(fs::is_fifo(entry.path()));
    }
  }
  EXPECT_EQ(aside, 1);
  EXPECT_EQ(app.logs().Messages(LogLevel::Error).size(), 1u);
  EXPECT_TRUE(app.logs().Contains(LogLevel::Error, "named pipe"));
}

TEST_F(PlayerManagerTest, ANullEntryInThePlayersListIsSkippedAndTheOthersKept) {
  // The players list as a peer may store it: a null between two players.
  RecordGraphBuilder builder;
  // Values follow the member order of the Player class: id, name, avatar, removed sections. The
  // final null is the absent list, which is read back as std::nullopt.
  const auto player = [&](std::int32_t id, const std::string& name) {
    return engine::nrbf::Value::Reference(builder.Object(
        RecordClasses::Player(),
        {engine::nrbf::Value::Int32(id), builder.String(name), builder.String("Avatar_3_2"), engine::nrbf::Value::Null()}));
  };
  // Elements of a braced list are evaluated from left to right, so Ann's objects enter the builder
  // before Bo's and the stream is the same on every run.
  const std::vector<engine::nrbf::Value> items = {player(1, "Ann"), engine::nrbf::Value::Null(), player(2, "Bo")};
  const auto list = builder.List(RecordClasses::PlayerList(), RecordClasses::Player().name, items);
  // Builds the nesting the file has: a root PlayerData object whose single member is the list.
  const auto bytes = engine::nrbf::StreamWriter::Write(builder.Finish(builder.Object(RecordClasses::PlayerData(), {list})));
  fs::create_directories(ManagerScene::DataFolder());
  std::ofstream(ManagerScene::UsersPath(), std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

  scene.Start();
  EXPECT_EQ(scene.players->playerData, (PlayerData{{Player{1, "Ann", "Avatar_3_2", std::nullopt},
                                                    Player{2, "Bo", "Avatar_3_2", std::nullopt}}}));
  // One warning covers the whole list and states the number skipped. No error is expected, since a
  // null entry does not make the file count as damaged.
  EXPECT_EQ(app.logs().Messages(LogLevel::Warning).size(), 1u);
  EXPECT_TRUE(app.logs().Contains(LogLevel::Warning, "skipped 1 empty entries"));
  EXPECT_EQ(app.logs().Count(LogLevel::Error), 0u) << "the file is not damaged";
}

// Player 2147483647 holds the largest 32-bit id, and adding one to it would overflow. Both
// AddPlayer calls therefore have to refuse, each logging one error and leaving list, file and
// current id unchanged.
TEST_F(PlayerManagerTest, NoIdIsHandedOutTwiceAtTheEndOfTheRange) {
  constexpr std::int32_t kLast = std::numeric_limits<std::int32_t>::max();
  StoreUsers(PlayerData{{Player{kLast, "Max", "Avatar_1_1", std::nullopt}}});
  scene.Start();
  scene.players->AddPlayer(false);
  scene.players->AddPlayer(false);
  EXPECT_EQ(scene.players->playerData.allPlayers.size(), 1u) << "no id is left after 2147483647";
  EXPECT_EQ(app.logs().Count(LogLevel::Error), 2u);
  EXPECT_TRUE(app.logs().Contains(LogLevel::Error, "no player id is left"));
  EXPECT_EQ(StoredPlayers().allPlayers.size(), 1u);
  EXPECT_EQ(CurrentId(), 0) << "the current player stays as it was";
}

// Covers the other side of the limit: counter 2147483646 still yields 2147483647 for the default
// player, and only the AddPlayer after that is refused.
TEST_F(PlayerManagerTest, TheLastIdOfTheRangeIsStillHandedOut) {
  engine::Prefs::Get().SetInt("lastPlayerID", std::numeric_limits<std::int32_t>::max() - 1);
  scene.Start();
  ASSERT_EQ(scene.players->playerData.allPlayers.size(), 1u);
  EXPECT_EQ(scene.players->playerData.allPlayers[0].id, std::numeric_limits<std::int32_t>::max());
  scene.players->AddPlayer(false);
  EXPECT_EQ(scene.players->playerData.allPlayers.size(), 1u);
}

// Reads the player and score managers when it starts, as the game controller
// and the menu entries do; it is added before the managers and has the
// ordinary execution order.
class ManagerReader : public engine::Component {
  ENGINE_COMPONENT(ManagerReader)

 public:
  // A manager that cannot be found gives 0 players or an empty path, so the test fails on a
  // comparison and not on a null pointer.
  void Start() override {
    auto* players = engine::GameObject::FindObjectOfType<PlayerManager>();
    auto* scores = engine::GameObject::FindObjectOfType<ScoreManager>();
    playersAtStart = players ? players->playerData.allPlayers.size() : 0;
    scoresPathAtStart = scores ? scores->filepath : std::string();
  }
  std::size_t playersAtStart = 0;
  std::string scoresPathAtStart;
};

TEST(PlayerManagerOrder, TheManagersStartBeforeTheComponentsThatReadThem) {
  engine::TestRuntime app;
  // Created before the managers on purpose. If components simply started in creation order, the
  // reader would see no players and an empty path.
  auto& reader = engine::GameObject::Create("Reader").AddComponent<ManagerReader>();
  ManagerScene scene(app);
  scene.Start();
  EXPECT_EQ(reader.playersAtStart, 1u) << "the default player exists when the reader starts";
  EXPECT_EQ(reader.scoresPathAtStart, ManagerScene::ScoresPath().string()) << "the scores file is read by then";
}

// The partner edition: a content folder whose build-variant data names "Plenvik".
class PartnerEdition : public ::testing::Test {
 protected:
  // Static because it runs while the app member is still being initialised. It writes the
  // build-variant data first, so the file is in place before the runtime is constructed with this
  // content folder.
  static engine::TestRuntimeOptions Options(const fs::path& content) {
    fs::create_directories(content / "resources");
    std::ofstream(content / "resources" / "MV_AllData.asset")
        << R"({"type": "MV_AllData", "activeVersion": "Main", "activePlatform": "Plenvik"})";
    engine::TestRuntimeOptions options;
    options.contentDir = content;
    return options;
  }

  // Declared ahead of app, whose initialiser uses its path, and so also destroyed after it.
  engine::TemporaryFolder content;
  engine::TestRuntime app{Options(content.path())};
  ManagerScene scene{app};
};

TEST_F(PartnerEdition, TheUsersFileIsNeitherReadNorWritten) {
  ASSERT_TRUE(UsersFile(ManagerScene::UsersPath()).Write(Players(3)));
  const std::string before = Contents(ManagerScene::UsersPath());
  // The counter lives in the preferences, not in the users file, so it still applies in this
  // edition: the three stored players are ignored, yet the new default player gets id 4.
  engine::Prefs::Get().SetInt("lastPlayerID", 3);
  scene.Start();
  EXPECT_EQ(scene.players->playerData, (PlayerData{{Player{4, "Player", "Avatar_1_1", std::nullopt}}}));
  EXPECT_EQ(CurrentId(), 4);
  scene.players->SaveRemovedSections(TEETH, {"MOLAR"});
  scene.players->AddPlayer(false);
  scene.players->RemovePlayer();
  // Compares whole file contents after a section change, an addition and a removal, so even a
  // rewrite that altered a single byte would show.
  EXPECT_EQ(Contents(ManagerScene::UsersPath()), before);
  EXPECT_FALSE(app.logs().Contains(LogLevel::Info, "Writing to"));
}

// Only the users file is left out in this edition; saving a score still creates the scores file,
// and it can be read back.
TEST_F(PartnerEdition, TheScoresFileWorksAsEverywhere) {
  scene.Start();
  scene.scores->SaveScore(TEETH, 4, 1, 5.0f, 0.5f, 0.25f, "0:05");
  EXPECT_TRUE(fs::exists(ManagerScene::ScoresPath()));
  ScoresFile file(ManagerScene::ScoresPath());
  EXPECT_EQ(file.Read().allScores.size(), 1u);
}

}  // namespace
}  // namespace quorvex::testing
