/*
 * Pins the scores file to exact bytes, then checks that values survive a round trip and that
 * unsuitable streams are refused. Expected streams are put together by hand from the shared
 * helpers, so encoder and decoder are each measured against the format and not only against each
 * other.
 */
#include "RecordStreamBytes.h"

#include "engine/nrbf/FormatError.h"
#include "players/ScoresFileFormat.h"
#include "players/UsersFileFormat.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>

namespace quorvex::testing {
namespace {

TEST(ScoresFileFormat, WritesTheRecordsInTheFilesLayout) {
  ScoreData data;
  data.allScores = {
      Score{RESPIRATORY_SYSTEM, 1, 1, 10.5f, 0.25f, "0:42", 0.125f},
      Score{ENDOCRINE_SYSTEM, 1, 2, 3.0f, 1.0f, "0:42", 0.0f},
  };

  StreamBytes bytes;
  FileStart(bytes);
  ScoreDataClass(bytes, 1).Ref(3);
  // Two appended items give size 2 and version 2. The array behind them has room for 4, so two
  // references are followed by a run of two nulls.
  ListClass(bytes, 3, "Score").Ref(4).Int32(2).Int32(2);
  bytes.ClassArray(4, 4, "Score", kLibraryId).Ref(5).Ref(6).Nulls256(2);
  ScoreClass(bytes, 5);
  GameIdsClass(bytes, -7).Int32(RESPIRATORY_SYSTEM);
  // The first "0:42" is written out under id 8; the second score has the same text and therefore
  // only refers back to 8.
  bytes.Int32(1).Int32(1).Single(10.5f).Single(0.25f).Text(8, "0:42").Single(0.125f);
  // The second score reuses the class description of object 5, and its topic that of object -7, so
  // only ids and values follow.
  bytes.ClassWithId(6, 5).ClassWithId(-9, -7).Int32(ENDOCRINE_SYSTEM);  // every score has its own GAME_IDs value
  bytes.Int32(1).Int32(2).Single(3.0f).Single(1.0f).Ref(8).Single(0.0f);
  bytes.End();

  const auto expected = bytes.Take();
  EXPECT_EQ(ScoresFileFormat::Encode(data), expected);
  EXPECT_EQ(ScoresFileFormat::Decode(expected), data);
}

// Compares bit patterns because == is too weak for floats: -0.0 equals 0.0, and a NaN does not
// equal itself.
TEST(ScoresFileFormat, KeepsEveryFloatBit) {
  const float kFloats[] = {-0.0f, std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::infinity(),
                           std::bit_cast<float>(0x7fc01234u), std::bit_cast<float>(0xffbfffffu), 0.1f, 1e30f};
  ScoreData data;
  int player = 0;
  for (float a : kFloats) {
    for (float b : {0.0f, 0.7f}) data.allScores.push_back(Score{TEETH, ++player, 1, a, b, std::to_string(player), a});
  }
  const ScoreData back = ScoresFileFormat::Decode(ScoresFileFormat::Encode(data));
  ASSERT_EQ(back.allScores.size(), data.allScores.size());
  for (std::size_t i = 0; i < data.allScores.size(); ++i) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back.allScores[i].score), std::bit_cast<std::uint32_t>(data.allScores[i].score));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back.allScores[i].percentTotalFound),
              std::bit_cast<std::uint32_t>(data.allScores[i].percentTotalFound));
  }
  EXPECT_EQ(back, data);
}

// The capacity starts at 4 and doubles until the items fit: 8192 is too small for 10000, so it
// ends at 16384.
TEST(ScoresFileFormat, ManyScoresUseOneLongNullRun) {
  ScoreData data;
  for (int i = 0; i < 10000; ++i) data.allScores.push_back(Score{static_cast<GAME_IDs>(i % kGameIdCount), i, 1, 1.0f * i, 0.5f, "1:00", 0.25f});
  const auto bytes = ScoresFileFormat::Encode(data);
  EXPECT_EQ(ScoresFileFormat::Decode(bytes), data);
  // capacity 16384 for 10000 appended items: 6384 nulls, one ObjectNullMultiple record
  StreamBytes run;
  run.Nulls(16384 - 10000);
  const auto runBytes = run.Take();
  EXPECT_NE(std::search(bytes.begin(), bytes.end(), runBytes.begin(), runBytes.end()), bytes.end());
}

// Both files share the same stream format, so the decoder has to tell them apart by their content,
// even when the users list is empty.
TEST(ScoresFileFormat, RefusesTheUsersFile) {
  EXPECT_THROW(ScoresFileFormat::Decode(UsersFileFormat::Encode(PlayerData{})), engine::nrbf::FormatError);
}

TEST(ScoresFileFormat, RefusesAnAbsentGameId) {
  StreamBytes bytes;
  FileStart(bytes);
  ScoreDataClass(bytes, 1).Ref(3);
  ListClass(bytes, 3, "Score").Ref(4).Int32(1).Int32(1);
  bytes.ClassArray(4, 1, "Score", kLibraryId).Ref(5);
  // The first null stands where the topic object belongs. A score cannot be matched without its
  // topic, so decoding must fail and not fill in a default.
  ScoreClass(bytes, 5).Null().Int32(1).Int32(1).Single(1).Single(1).Null().Single(1).End();
  EXPECT_THROW(ScoresFileFormat::Decode(bytes.Take()), engine::nrbf::FormatError);
}

}  // namespace
}  // namespace quorvex::testing
