/*
 * Pins down how player lists turn into record streams and back. Expected streams are spelled out
 * by chained StreamBytes calls, and UsersFileFormat is held to them in three ways: encoding must
 * give those exact bytes, decoding must give equal data, and malformed streams must end in a
 * FormatError whose text names the problem. Records refer to one another by id, and a reference
 * may stand before the record it points to, so the ids of a stream have to be read together.
 */
#include "RecordStreamBytes.h"

#include "engine/nrbf/FormatError.h"
#include "players/ScoresFileFormat.h"
#include "players/UsersFileFormat.h"

#include <gtest/gtest.h>

namespace quorvex::testing {
namespace {

using engine::nrbf::FormatError;

// Leaving out the last argument gives a player with no removed-sections list, which the format
// stores differently from an empty list.
Player MakePlayer(std::int32_t id, std::string name, std::string avatar,
                  std::optional<std::vector<RemovedSection>> removed = std::nullopt) {
  return Player{id, std::move(name), std::move(avatar), std::move(removed)};
}

TEST(UsersFileFormat, WritesTheRecordsInTheFilesLayout) {
  PlayerData data;
  data.allPlayers = {
      MakePlayer(1, "Player", "Avatar_1_1", std::vector<RemovedSection>{{DIGESTIVE_SYSTEM, "A"}, {CIRCULATORY_SYSTEM, "B"}}),
      MakePlayer(2, "", "Avatar_1_1"),
      MakePlayer(4, "Q", "Avatar_2_3", std::vector<RemovedSection>{}),
      MakePlayer(5, "Q", "Avatar_1_1", std::vector<RemovedSection>{}),
  };

  StreamBytes bytes;
  FileStart(bytes);
  PlayerDataClass(bytes, 1).Ref(3);
  // The list points at its array and then gives its item count. The encoder writes 4 for the last
  // number too, while the hand-built streams further down put 0 there and still decode.
  ListClass(bytes, 3, "Player").Ref(4).Int32(4).Int32(4);
  bytes.ClassArray(4, 4, "Player", kLibraryId).Ref(5).Ref(6).Ref(7).Ref(8);
  // Ids follow the order in which things are first met: the strings take 9 and 10, the first
  // removed-sections list 11. That list's record comes after the four players, since nested
  // objects queue behind the ones already waiting.
  PlayerClass(bytes, 5).Int32(1).Text(9, "Player").Text(10, "Avatar_1_1").Ref(11);
  bytes.ClassWithId(6, 5).Int32(2).Text(12, "").Ref(10).Null();  // the same avatar string, no removed sections
  bytes.ClassWithId(7, 5).Int32(4).Text(13, "Q").Text(14, "Avatar_2_3").Ref(15);
  bytes.ClassWithId(8, 5).Int32(5).Ref(13).Ref(10).Ref(16);
  ListClass(bytes, 11, "RemovedSection").Ref(17).Int32(2).Int32(2);
  bytes.ClassWithId(15, 11).Ref(18).Int32(0).Int32(0);
  bytes.ClassWithId(16, 11).Ref(18).Int32(0).Int32(0);  // empty lists share one array
  // Two items sit in an array of length 4, and the unused tail is one run of two nulls. The list's
  // size of 2, not the array's length, tells how many items count.
  bytes.ClassArray(17, 4, "RemovedSection", kLibraryId).Ref(19).Ref(20).Nulls256(2);
  bytes.ClassArray(18, 0, "RemovedSection", kLibraryId);
  RemovedSectionClass(bytes, 19);
  // The enum value is stored inline as an object with a negative id. It draws from the same
  // counter as the other records: 19, 20, -21, 22, -23, 24.
  GameIdsClass(bytes, -21).Int32(DIGESTIVE_SYSTEM).Text(22, "A");
  bytes.ClassWithId(20, 19).ClassWithId(-23, -21).Int32(CIRCULATORY_SYSTEM).Text(24, "B");
  bytes.End();

  const auto expected = bytes.Take();
  // The same bytes serve both directions, so an encoder and a decoder that shared a mistake would
  // still be caught.
  EXPECT_EQ(UsersFileFormat::Encode(data), expected);
  EXPECT_EQ(UsersFileFormat::Decode(expected), data);
}

class UsersFileRoundTrip : public ::testing::TestWithParam<PlayerData> {};

TEST_P(UsersFileRoundTrip, ReadsBackTheSamePlayersInTheSameOrder) {
  EXPECT_EQ(UsersFileFormat::Decode(UsersFileFormat::Encode(GetParam())), GetParam());
}

// Player i gets i removed sections, so ManyPlayers(40) has lists of each length from 1 to 40, 820
// sections in total. Codes start again at "S0" for each player, which gives the encoder repeated
// strings across lists.
PlayerData ManyPlayers(int count) {
  PlayerData data;
  for (int i = 1; i <= count; ++i) {
    std::vector<RemovedSection> removed;
    for (int j = 0; j < i; ++j) removed.push_back({static_cast<GAME_IDs>(j % kGameIdCount), "S" + std::to_string(j)});
    data.allPlayers.push_back(MakePlayer(i, "P" + std::to_string(i), "Avatar_" + std::to_string(i) + "_1", removed));
  }
  return data;
}

// Beyond the plain cases these try no players, empty texts, text outside ASCII, a negative player
// id and an enum value made from 99: the format has to carry such values through, not judge them.
INSTANTIATE_TEST_SUITE_P(
    Data, UsersFileRoundTrip,
    ::testing::Values(PlayerData{}, PlayerData{{MakePlayer(1, "", "")}},
                      PlayerData{{MakePlayer(3, "Ünïcødé 名前", "Avatar_1_1", std::vector<RemovedSection>{})}},
                      PlayerData{{MakePlayer(-7, "x", "y", std::vector<RemovedSection>{{static_cast<GAME_IDs>(99), ""}})}},
                      ManyPlayers(5), ManyPlayers(40)));

// A players list of `size` whose array has `length` elements: the players it
// can hold, then `nulls`.
std::vector<std::uint8_t> UsersStream(int size, int length, const std::function<void(StreamBytes&)>& nulls) {
  // With size 2 and length 1 this is 1: the list then claims more than its array holds, which the
  // refusal table relies on.
  const int held = std::min(size, length);
  StreamBytes bytes;
  FileStart(bytes);
  PlayerDataClass(bytes, 1).Ref(3);
  ListClass(bytes, 3, "Player").Ref(4).Int32(size).Int32(0);
  bytes.ClassArray(4, length, "Player", kLibraryId);
  for (int i = 0; i < held; ++i) bytes.Ref(10 + i);
  // The nulls are array elements, so they must be written before the player records that the
  // references announce.
  nulls(bytes);
  for (int i = 0; i < held; ++i) {
    if (i == 0) {
      PlayerClass(bytes, 10);
    } else {
      bytes.ClassWithId(10 + i, 10);
    }
    bytes.Int32(i + 1).Text(100 + 2 * i, "n").Text(101 + 2 * i, "a").Null();
  }
  return bytes.End().Take();
}

// Covers three ways to store nulls: a run with a one-byte count, a single null, and a run with a
// wide count, needed for 299 because a byte ends at 255.
TEST(UsersFileFormat, TakesExactlySizeRecordsFromALongerArray) {
  EXPECT_EQ(UsersFileFormat::Decode(UsersStream(2, 5, [](StreamBytes& b) { b.Nulls256(3); })).allPlayers.size(), 2u);
  EXPECT_EQ(UsersFileFormat::Decode(UsersStream(2, 3, [](StreamBytes& b) { b.Null(); })).allPlayers.size(), 2u);
  EXPECT_EQ(UsersFileFormat::Decode(UsersStream(1, 300, [](StreamBytes& b) { b.Nulls(299); })).allPlayers.size(), 1u);
}

TEST(UsersFileFormat, NullEntriesOfThePlayersListAreSkippedAndCounted) {
  // Two nulls before the first player, one between the players, inside the list's size.
  StreamBytes bytes;
  FileStart(bytes);
  PlayerDataClass(bytes, 1).Ref(3);
  ListClass(bytes, 3, "Player").Ref(4).Int32(5).Int32(0);
  // Five of the six elements fall inside the list's size: null, null, player, null, player. The
  // sixth is spare room, so the expected count is 3 and not 4.
  bytes.ClassArray(4, 6, "Player", kLibraryId).Nulls256(2).Ref(10).Null().Ref(11).Null();
  PlayerClass(bytes, 10).Int32(1).Text(100, "n1").Text(101, "a").Null();
  bytes.ClassWithId(11, 10).Int32(2).Text(102, "n2").Ref(101).Null();
  const auto stream = bytes.End().Take();

  std::size_t skipped = 0;
  const PlayerData data = UsersFileFormat::Decode(stream, &skipped);
  EXPECT_EQ(data, (PlayerData{{MakePlayer(1, "n1", "a"), MakePlayer(2, "n2", "a")}}));
  EXPECT_EQ(skipped, 3u);
  EXPECT_EQ(UsersFileFormat::Decode(stream), data) << "counting is optional";
}

TEST(UsersFileFormat, KeepsAbsentAndEmptyRemovedSectionsApart) {
  PlayerData data{{MakePlayer(1, "a", "b"), MakePlayer(2, "c", "d", std::vector<RemovedSection>{})}};
  const PlayerData back = UsersFileFormat::Decode(UsersFileFormat::Encode(data));
  ASSERT_EQ(back.allPlayers.size(), 2u);
  EXPECT_FALSE(back.allPlayers[0].removedSections.has_value());
  ASSERT_TRUE(back.allPlayers[1].removedSections.has_value());
  EXPECT_TRUE(back.allPlayers[1].removedSections->empty());
}

struct BadUsersStream {
  const char* name;
  // Held as a function so that the stream is built while its test runs, not when the suite is
  // registered.
  std::function<std::vector<std::uint8_t>()> bytes;
  const char* message;
};

class UsersFileFormatRefuses : public ::testing::TestWithParam<BadUsersStream> {};

TEST_P(UsersFileFormatRefuses, WithAClearError) {
  try {
    UsersFileFormat::Decode(GetParam().bytes());
    FAIL() << "decoded without error";
  } catch (const FormatError& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
  }
}

// The names also become the test names through the lambda at the end, so they must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Streams, UsersFileFormatRefuses,
    ::testing::Values(
        BadUsersStream{"RootOfAnotherClass", [] { return ScoresFileFormat::Encode(ScoreData{}); },
                       "expected an object of class \"PlayerManager+PlayerData\", found class \"ScoreManager+ScoreData\""},
        BadUsersStream{"RootInAnotherLibrary",
                       [] {
                         StreamBytes bytes;
                         bytes.Header(1).Library(2, "Other");
                         return bytes.Class(1, "PlayerManager+PlayerData", {SystemClassMember("allPlayers", ListName("Player"))}, 2)
                             .Null().End().Take();
                       },
                       "in \"Other\""},
        BadUsersStream{"MemberOfAnotherType",
                       [] {
                         StreamBytes bytes;
                         FileStart(bytes);
                         PlayerDataClass(bytes, 1).Ref(3);
                         ListClass(bytes, 3, "Player").Ref(4).Int32(1).Int32(0);
                         bytes.ClassArray(4, 1, "Player", kLibraryId).Ref(5);
                         // The member names are right but the first is declared as a string. The
                         // declared type is what gets refused, even though the text "1" could be
                         // read as a number.
                         bytes.Class(5, "Player", {StringMember("id"), StringMember("name"), StringMember("avatar"),
                                                   SystemClassMember("removedSections", ListName("RemovedSection"))}, kLibraryId)
                             .Text(6, "1").Text(7, "n").Text(8, "a").Null();
                         return bytes.End().Take();
                       },
                       "member 0 is \"id\" of type String, expected \"id\" of type Primitive Int32"},
        BadUsersStream{"SizeBeyondTheArray", [] { return UsersStream(2, 1, [](StreamBytes&) {}); }, "claims 2 items in an array of 1"},
        BadUsersStream{"NullRemovedSectionInsideTheSize",
                       [] {
                         StreamBytes bytes;
                         FileStart(bytes);
                         PlayerDataClass(bytes, 1).Ref(3);
                         ListClass(bytes, 3, "Player").Ref(4).Int32(1).Int32(0);
                         bytes.ClassArray(4, 1, "Player", kLibraryId).Ref(5);
                         PlayerClass(bytes, 5).Int32(1).Text(6, "n").Text(7, "a").Ref(8);
                         ListClass(bytes, 8, "RemovedSection").Ref(9).Int32(1).Int32(0);
                         // A null inside the size is an error here, whereas the players list skips
                         // and counts such entries.
                         return bytes.ClassArray(9, 1, "RemovedSection", kLibraryId).Null().End().Take();
                       },
                       "holds a null item at 0"},
        BadUsersStream{"ItemsOfAnotherClass",
                       [] {
                         StreamBytes bytes;
                         FileStart(bytes);
                         PlayerDataClass(bytes, 1).Ref(3);
                         ListClass(bytes, 3, "Player").Ref(4).Int32(1).Int32(0);
                         bytes.ClassArray(4, 1, "Player", kLibraryId).Ref(5);
                         // The array says it holds players while reference 5 leads to an enum
                         // object, so the class of the object itself must be checked, not just the
                         // array's.
                         return GameIdsClass(bytes, 5).Int32(1).End().Take();
                       },
                       "expected an object of class \"Player\", found class \"GAME_IDs\""},
        BadUsersStream{"SharedRecordsBeyondTheFile",
                       [] {
                         // one player with a long name, listed 2000 times: a small file, huge when copied out
                         constexpr int kTimes = 2000;
                         StreamBytes bytes;
                         FileStart(bytes);
                         PlayerDataClass(bytes, 1).Ref(3);
                         ListClass(bytes, 3, "Player").Ref(4).Int32(kTimes).Int32(0);
                         bytes.ClassArray(4, kTimes, "Player", kLibraryId);
                         // Each of the 2000 references leads to the same player. Copied out, its
                         // name of 10,000 characters would fill 20 million, while the stream
                         // stores it once.
                         for (int i = 0; i < kTimes; ++i) bytes.Ref(5);
                         PlayerClass(bytes, 5).Int32(1).Text(6, std::string(10000, 'n')).Text(7, "a").Null();
                         return bytes.End().Take();
                       },
                       "far more shared data than the file holds"},
        BadUsersStream{"CutShort", [] { auto b = UsersFileFormat::Encode(ManyPlayers(2)); b.resize(b.size() / 2); return b; },
                       "the stream ends"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorvex::testing
