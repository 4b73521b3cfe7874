/*
 * Tests the score manager by itself: when a result replaces the stored record, how percentages are
 * looked up, and what happens to the file on removal or damage. The fixture starts the manager
 * before each test body runs. Tests then compare its myData with the file read back, or delete the
 * file first to find out whether an operation writes at all.
 */
#include "ManagerScene.h"

#include "engine/services/FileIO.h"
#include "players/ScoresFile.h"

#include <gtest/gtest.h>

#include <fstream>

namespace quorvex::testing {
namespace {

namespace fs = std::filesystem;

// A score manager on its own, started, over the test's data folder.
class ScoreManagerTest : public ::testing::Test {
 protected:
  // The step lets the new component start, so filepath is set and the file has been read before
  // the test body begins.
  ScoreManagerTest() : manager(engine::GameObject::Create("Scores").AddComponent<ScoreManager>()) { app.Step(); }

  static ScoreData Stored() { return ScoresFile(ManagerScene::ScoresPath()).Read(); }
  // Drops the file, so a test sees whether the next operation writes one.
  static void ForgetFile() { fs::remove(ManagerScene::ScoresPath()); }
  static bool Written() { return fs::exists(ManagerScene::ScoresPath()); }

  // Has to precede manager, whose initialiser creates a game object and needs the runtime in
  // place.
  engine::TestRuntime app;
  ScoreManager& manager;
};

TEST_F(ScoreManagerTest, StartLogsThePathAndReadsTheFile) {
  EXPECT_EQ(manager.filepath, ManagerScene::ScoresPath().string());
  EXPECT_TRUE(app.logs().Contains(engine::LogLevel::Info, manager.filepath));
  EXPECT_TRUE(manager.myData.allScores.empty());

  // Written before the restart, so the second manager has one score to load when it starts.
  ASSERT_TRUE(ScoresFile(manager.filepath).Write(ScoreData{{Score{TEETH, 3, 1, 1.0f, 1.0f, "x", 1.0f}}}));
  app.Restart();
  auto& restarted = engine::GameObject::Create("Scores").AddComponent<ScoreManager>();
  app.Step();
  EXPECT_EQ(restarted.myData.allScores.size(), 1u);
}

// GetScore gives 0 for a player without a record, so "more points than before" alone would reject
// a first result of 0. The missing record itself must be enough to store it.
TEST_F(ScoreManagerTest, TheFirstResultIsStoredEvenWithNoPoints) {
  manager.SaveScore(TEETH, 1, 1, 0.0f, 0.0f, 0.0f, "0:03");
  EXPECT_EQ(Stored(), (ScoreData{{Score{TEETH, 1, 1, 0.0f, 0.0f, "0:03", 0.0f}}}));
}

struct LaterGame {
  const char* name;
  std::int32_t levelCode;
  float score;
  float percentFound;
  float percentTotalFound;
  // Tells both whether the record changes and whether the file is written; a result that is turned
  // down must not touch the disk.
  bool replaces;
};

class ScoreManagerLaterGame : public ScoreManagerTest, public ::testing::WithParamInterface<LaterGame> {};

// Points alone decide, and a better result replaces the record as a whole: 51 points with 10
// percent found displace 50 points with 80 percent, while 49 points with everything found do not.
TEST_P(ScoreManagerLaterGame, ReplacesTheRecordOnlyWithMorePoints) {
  const Score first{TEETH, 1, 1, 50.0f, 0.8f, "1:00", 0.4f};
  manager.SaveScore(TEETH, 1, 1, 50.0f, 0.8f, 0.4f, "1:00");
  // A second topic's record makes the list two long, so the test can see that the first one is
  // updated in its place and not appended again.
  manager.SaveScore(NEURONS, 1, 1, 7.0f, 0.1f, 0.1f, "0:07");
  ForgetFile();
  const LaterGame& game = GetParam();
  manager.SaveScore(TEETH, 1, game.levelCode, game.score, game.percentFound, game.percentTotalFound, "2:00");

  const Score expected = game.replaces ? Score{TEETH, 1, game.levelCode, game.score, game.percentFound, "2:00", game.percentTotalFound}
                                       : first;
  ASSERT_EQ(manager.myData.allScores.size(), 2u);
  EXPECT_EQ(manager.myData.allScores[0], expected) << "the record keeps its place";
  EXPECT_EQ(Written(), game.replaces);
  if (game.replaces) {
    EXPECT_EQ(Stored(), manager.myData);
  }
}

INSTANTIATE_TEST_SUITE_P(Games, ScoreManagerLaterGame,
                         ::testing::Values(LaterGame{"SamePoints", 2, 50.0f, 1.0f, 1.0f, false},
                                           LaterGame{"FewerPointsAllFound", 1, 49.0f, 1.0f, 1.0f, false},
                                           LaterGame{"MorePointsLowerPercentages", 1, 51.0f, 0.1f, 0.05f, true},
                                           LaterGame{"AdvancedLevelBetter", 2, 80.0f, 0.9f, 0.9f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A total of 0 counts as not recorded, so TEETH answers with the game's own 0.5, while TONGUE has
// a total and answers 0.25. Without any record both lookups give 0, and the index is -1.
TEST_F(ScoreManagerTest, TotalPercentageFallsBackToTheGamesPercentage) {
  manager.SaveScore(TEETH, 1, 1, 1.0f, 0.5f, 0.0f, "a");
  manager.SaveScore(TONGUE, 1, 1, 1.0f, 0.9f, 0.25f, "b");
  EXPECT_EQ(manager.GetTotalPercentage(TEETH, 1), 0.5f);
  EXPECT_EQ(manager.GetTotalPercentage(TONGUE, 1), 0.25f);
  EXPECT_EQ(manager.GetTotalPercentage(TONGUE, 2), 0.0f);
  EXPECT_EQ(manager.GetScore(TONGUE, 2), 0.0f);
  EXPECT_EQ(manager.GetScoreIndex(TONGUE, 1), 1);
  EXPECT_EQ(manager.GetScoreIndex(TONGUE, 2), -1);
}

TEST_F(ScoreManagerTest, RemovingAPlayersScoresKeepsTheOthersInOrderAndAlwaysWrites) {
  manager.SaveScore(TEETH, 1, 1, 1.0f, 0.1f, 0.1f, "a");
  manager.SaveScore(TEETH, 2, 1, 2.0f, 0.2f, 0.2f, "b");
  manager.SaveScore(TONGUE, 1, 1, 3.0f, 0.3f, 0.3f, "c");
  manager.SaveScore(TONGUE, 3, 1, 4.0f, 0.4f, 0.4f, "d");
  manager.RemovePlayerScores(1);
  ASSERT_EQ(manager.myData.allScores.size(), 2u);
  EXPECT_EQ(manager.myData.allScores[0].playerID, 2);
  EXPECT_EQ(manager.myData.allScores[1].playerID, 3);
  ForgetFile();
  // No score belongs to id 99, yet the file deleted just before must reappear: removal writes even
  // when nothing was dropped.
  manager.RemovePlayerScores(99);
  EXPECT_TRUE(Written());
  EXPECT_EQ(Stored(), manager.myData);
}

TEST_F(ScoreManagerTest, ADamagedScoresFileIsKeptAsideAndNotOverwritten) {
  // The explicit length is needed because the text starts with a zero byte; without it the string
  // would be empty. The 10 bytes are two control bytes, a space and "damaged".
  const std::string damaged("\x00\x01 damaged", 10);
  std::ofstream(ManagerScene::ScoresPath(), std::ios::binary) << damaged;
  manager.ReadData();
  EXPECT_TRUE(manager.myData.allScores.empty());
  // Reading alone creates no replacement file. The next SaveScore does that, and it must leave the
  // copy untouched.
  EXPECT_FALSE(Written());
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Error), 1u);

  std::vector<fs::path> kept;
  for (const auto& entry : fs::directory_iterator(ManagerScene::DataFolder())) {
    if (entry.path().filename().string().starts_with("quorvex-scores.dat.damaged-")) kept.push_back(entry.path());
  }
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(engine::ReadWholeFile(kept[0]).bytes, damaged) << "the copy holds every byte of the damaged file";
  EXPECT_TRUE(app.logs().Contains(engine::LogLevel::Error, kept[0].string()));

  manager.SaveScore(TEETH, 1, 1, 1.0f, 0.1f, 0.1f, "a");
  EXPECT_EQ(Stored(), manager.myData);
  EXPECT_EQ(engine::ReadWholeFile(kept[0]).bytes, damaged) << "the next write leaves the copy alone";
}

}  // namespace
}  // namespace quorvex::testing
