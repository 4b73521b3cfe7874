/*
 * Checks that users and scores files pass between the game's formats and the peer program with
 * their values intact. Files travel both ways: the peer writes some that are decoded here, and
 * files encoded here are read or rewritten by the peer. Values are mostly compared as text, with
 * Dump on this side and the peer's standard output on the other, so a change to the dump has to be
 * made in both programs. One test compares raw bytes instead and so pins the layout too.
 */
#include "PeerProcess.h"
#include "RecordDump.h"

#include "engine/services/FileIO.h"
#include "engine/testing/TemporaryFolder.h"
#include "players/ScoresFileFormat.h"
#include "players/UsersFileFormat.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>

namespace quorvex::testing {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
  const auto file = engine::ReadWholeFile(path);
  // EXPECT is used because ASSERT cannot return from a function with a result; after a failed read
  // the test goes on with whatever bytes there are.
  EXPECT_TRUE(file.ok()) << path;
  return {file.bytes.begin(), file.bytes.end()};
}

void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::string error;
  // ASSERT returns from this helper only, so the calling test still runs on after a failed write.
  ASSERT_TRUE(engine::WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error))
      << error;
}

PeerResult Peer(const std::vector<std::string>& arguments) { return RunPeer(QUORVEX_MONO, QUORVEX_PEER, arguments); }

// Players as the game makes them: shared avatar text, absent and empty
// section lists, every topic, a list long enough for a run of 256+ nulls.
PlayerData OurPlayers() {
  PlayerData data;
  std::vector<RemovedSection> many;
  for (int i = 0; i < 700; ++i) many.push_back({static_cast<GAME_IDs>(i % kGameIdCount), "S" + std::to_string(i)});
  // An absent section list and an empty one are different values and have to stay so through the
  // file. The ids skip 5 and two players are both named "Player", so neither gapless ids nor
  // unique names can be assumed.
  data.allPlayers = {
      Player{1, "Player", kDefaultAvatar, std::vector<RemovedSection>{{TEETH, "MOLAR"}, {SKULL_BONES, "VOMER"}, {TEETH, "CANINE"}}},
      Player{2, "", kDefaultAvatar, std::nullopt},
      Player{3, "Ça 名前 🙂", "Avatar_4_2", std::vector<RemovedSection>{}},
      Player{4, "Q", "Avatar_9_1", std::vector<RemovedSection>{}},
      Player{6, "many", kDefaultAvatar, many},
      Player{7, "Player", "Avatar_2_2", std::vector<RemovedSection>{{NEURONS, ""}}},
  };
  return data;
}

ScoreData OurScores() {
  // These values need a comparison by bits: -0.0 equals 0.0 under ==, and a NaN does not even
  // equal itself. The bit_cast one is a NaN with extra payload bits, which have to survive as
  // well.
  const float specials[] = {0.0f, -0.0f, std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::infinity(),
                            std::bit_cast<float>(0x7fc0abcdu), 0.3f, 1.0f};
  ScoreData data;
  for (int i = 0; i < 5000; ++i) {
    // Remainder and quotient by kGameIdCount together make each pair of game and player occur
    // once. The time texts repeat every 120 records, so many records hold equal strings; record 59
    // has "19:59".
    data.allScores.push_back(Score{static_cast<GAME_IDs>(i % kGameIdCount), i / kGameIdCount + 1, 1 + i % 2, i * 2.25f,
                                   static_cast<float>(i % 97) / 96.0f, std::to_string(i % 40) + ":" + std::to_string(i % 60),
                                   specials[i % 7]});
  }
  return data;
}

class Interop : public ::testing::Test {
 protected:
  // Members are initialised in the order they are declared, so the folder has to stand before the
  // paths built from it.
  engine::TemporaryFolder folder;
  fs::path ours = folder.path() / "ours.dat";
  fs::path theirs = folder.path() / "theirs.dat";
};

struct PeerScenario {
  const char* kind;  // "users" or "scores"
  const char* name;
};

class PeerFiles : public Interop, public ::testing::WithParamInterface<PeerScenario> {};

TEST_P(PeerFiles, ReadHereToTheSameValues) {
  const std::string kind = GetParam().kind;
  const PeerResult peer = Peer({"write-" + kind, GetParam().name, theirs.string()});
  ASSERT_EQ(peer.exitCode, 0);
  const auto bytes = ReadBytes(theirs);
  const std::string here = kind == "users" ? Dump(UsersFileFormat::Decode(bytes)) : Dump(ScoresFileFormat::Decode(bytes));
  // When the peer writes a file it also prints the records in it, which is the expected text here.
  EXPECT_EQ(here, peer.output);
}

// The records go from the peer through Decode and Encode and back to the peer. Both texts compared
// are the peer's own, so this check does not depend on Dump.
TEST_P(PeerFiles, ReadBackByThePeerAfterOurRewrite) {
  const std::string kind = GetParam().kind;
  const PeerResult written = Peer({"write-" + kind, GetParam().name, theirs.string()});
  ASSERT_EQ(written.exitCode, 0);
  const auto bytes = ReadBytes(theirs);
  WriteBytes(ours, kind == "users" ? UsersFileFormat::Encode(UsersFileFormat::Decode(bytes))
                                   : ScoresFileFormat::Encode(ScoresFileFormat::Decode(bytes)));
  const PeerResult read = Peer({"read-" + kind, ours.string()});
  ASSERT_EQ(read.exitCode, 0);
  EXPECT_EQ(read.output, written.output);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, PeerFiles,
                         ::testing::Values(PeerScenario{"users", "mixed"}, PeerScenario{"users", "long-nulls"},
                                           PeerScenario{"users", "empty"}, PeerScenario{"scores", "many"},
                                           PeerScenario{"scores", "empty"}),
                         [](const auto& info) {
                           std::string name = std::string(info.param.kind) + "_" + info.param.name;
                           // Test names may hold only letters, digits and underscores, so
                           // "long-nulls" becomes users_longnulls.
                           std::erase(name, '-');
                           return name;
                         });

TEST_F(Interop, ThePeerReadsOurUsersFileToTheSameValues) {
  WriteBytes(ours, UsersFileFormat::Encode(OurPlayers()));
  const PeerResult peer = Peer({"read-users", ours.string()});
  ASSERT_EQ(peer.exitCode, 0);
  // OurPlayers builds the same records on each call, so a second call can serve as the
  // expectation.
  EXPECT_EQ(peer.output, Dump(OurPlayers()));
}

TEST_F(Interop, ThePeerReadsOurScoresFileToTheSameValues) {
  WriteBytes(ours, ScoresFileFormat::Encode(OurScores()));
  const PeerResult peer = Peer({"read-scores", ours.string()});
  ASSERT_EQ(peer.exitCode, 0);
  EXPECT_EQ(peer.output, Dump(OurScores()));
}

// The peer now and then leaves an object id unused (seen when a record refers
// back to an earlier string); readers rely on no numbering. The exact-layout
// comparison therefore uses records that never share a string: players whose
// strings all differ, and the empty files.
PlayerData WithDistinctTexts(PlayerData data) {
  for (Player& player : data.allPlayers) {
    // The id keeps equal texts of different players apart: the two named "Player" become
    // "Player#1" and "Player#7", and the empty name of player 2 becomes "#2". Texts within one
    // player get the same suffix, so they have to differ already.
    const std::string suffix = "#" + std::to_string(player.id);
    player.name += suffix;
    player.avatar += suffix;
    if (!player.removedSections) continue;
    for (RemovedSection& section : *player.removedSections) section.sectionCode += suffix;
  }
  return data;
}

TEST_F(Interop, ThePeerWritesOurFilesAgainByteForByte) {
  for (const auto& bytes : {UsersFileFormat::Encode(WithDistinctTexts(OurPlayers())), UsersFileFormat::Encode(PlayerData{}),
                            ScoresFileFormat::Encode(ScoreData{})}) {
    WriteBytes(ours, bytes);
    // The peer reads our file and writes the records out again, so equal bytes require the same
    // layout and not just the same values.
    ASSERT_EQ(Peer({"rewrite", ours.string(), theirs.string()}).exitCode, 0);
    EXPECT_TRUE(ReadBytes(theirs) == bytes) << "the peer laid out the same records differently";
  }
}

}  // namespace
}  // namespace quorvex::testing
