/*
 * Checks that player data on disk survives failed writes, unreadable files and old content. The
 * DataFile tests put bytes at a path in the runtime's data folder, run one Read or Write, and then
 * inspect the folder: a failed write must leave the old file as it was, and a file that cannot be
 * read or decoded must be moved aside under a new name. The avatar cases go one layer up, through
 * UsersFile, and compare what is read with what is stored. Log entries are checked along the way,
 * because callers get no more than a result value.
 */
#include "FileSizeLimit.h"

#include "engine/services/Application.h"
#include "engine/services/FileIO.h"
#include "engine/testing/NamedPipe.h"
#include "engine/testing/TestRuntime.h"
#include "players/DataFile.h"
#include "players/UsersFile.h"
#include "players/UsersFileFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <unistd.h>

namespace quorvex {
namespace {

namespace fs = std::filesystem;

// On failure returns a marker text instead of throwing, so a comparison fails with the path in its
// message.
std::string Contents(const fs::path& path) {
  const auto read = engine::ReadWholeFile(path);
  return read.ok() ? read.bytes : "<" + path.string() + " unreadable>";
}

void Put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Matches by prefix, the file's own name plus the damaged suffix, so copies count whatever time
// stamp or number follows. The order is the directory's and is not sorted.
std::vector<fs::path> AsideFiles(const fs::path& path) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(path.parent_path())) {
    if (entry.path().filename().string().starts_with(path.filename().string() + DataFile::kDamagedSuffix)) {
      found.push_back(entry.path());
    }
  }
  return found;
}

// A view, not a copy: the string must outlive it. In file.Write(Bytes("new")) the temporary lasts
// until the full call ends.
std::span<const std::uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

using testing::FileSizeLimit;

class DataFileTest : public ::testing::Test {
 protected:
  engine::TestRuntime app;
  // Declared after app because members are initialised in order, and the data folder is asked for
  // while the test runtime exists.
  fs::path path = engine::Application::Get().persistentDataPath() / "records.dat";
  const std::string oldContent = std::string(100, 'o');
};

TEST_F(DataFileTest, AMissingFileIsNoError) {
  DataFile file(path);
  bool decoded = false;
  // Missing is told apart from Damaged: the decoder is not called and no error is logged, as on a
  // first run.
  EXPECT_EQ(file.Read([&](auto) { decoded = true; }), DataFile::ReadResult::Missing);
  EXPECT_FALSE(decoded);
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Error), 0u);
}

TEST_F(DataFileTest, AWriteThatFailsMidwayLeavesTheOldFileWhole) {
  Put(path, oldContent);
  DataFile file(path);
  const std::string newContent(64 * 1024, 'n');
  {
    // 64 KiB against a limit of 4096 bytes makes the write break off part way. The limit ends with
    // the block, so the later write of the same content can succeed.
    FileSizeLimit limit(4096);
    EXPECT_FALSE(file.Write(Bytes(newContent)));
  }
  EXPECT_EQ(Contents(path), oldContent);
  for (const auto& entry : fs::directory_iterator(path.parent_path())) {
    EXPECT_EQ(entry.path(), path) << "no temporary file stays";
  }
  EXPECT_TRUE(app.logs().Contains(engine::LogLevel::Error, "Cannot write '" + path.string() + "'"));

  EXPECT_TRUE(file.Write(Bytes(newContent))) << "the next write stores everything";
  // Compared inside EXPECT_TRUE so that a mismatch does not print 64 KiB of text.
  EXPECT_TRUE(Contents(path) == newContent);
}

TEST_F(DataFileTest, AnUncreatableTemporaryFileLeavesTheOldFileWhole) {
  // So long a name that no temporary file fits beside it.
  const fs::path longPath = path.parent_path() / std::string(250, 'r');
  // The 250-character name fits the usual 255-byte limit on its own, but ".tmp-" alone uses up the
  // remaining five, leaving no room for a number.
  Put(longPath, oldContent);
  DataFile file(longPath);
  EXPECT_FALSE(file.Write(Bytes("new")));
  EXPECT_EQ(Contents(longPath), oldContent);
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Error), 1u);
}

TEST_F(DataFileTest, AnotherWritersTemporaryFileIsLeftAlone) {
  // Another running instance midway through its own write of the same file.
  const fs::path theirs = path.string() + ".tmp-" + std::to_string(::getppid()) + "-0";
  Put(theirs, "their half-written file");
  DataFile file(path);
  EXPECT_TRUE(file.Write(Bytes("ours")));
  EXPECT_EQ(Contents(path), "ours");
  EXPECT_EQ(Contents(theirs), "their half-written file");
}

TEST_F(DataFileTest, AFailingWriterIsLoggedAndReported) {
  // Replaces the disk writer, so the test controls both the failure and its text; that text must
  // reach the log.
  DataFile file(path, [](const fs::path&, std::string_view, std::string& error) {
    error = "disk full";
    return false;
  });
  EXPECT_FALSE(file.Write(Bytes("x")));
  EXPECT_TRUE(app.logs().Contains(engine::LogLevel::Error, "disk full"));
}

TEST_F(DataFileTest, AnUndecodableFileIsKeptAsideAndNeverOverwritten) {
  Put(path, "damaged bytes");
  DataFile file(path);
  // The exception stays inside Read, which turns it into Damaged and logs its message.
  EXPECT_EQ(file.Read([](auto) { throw std::runtime_error("no records"); }), DataFile::ReadResult::Damaged);
  EXPECT_FALSE(fs::exists(path));
  const auto aside = AsideFiles(path);
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(Contents(aside[0]), "damaged bytes");
  EXPECT_TRUE(app.logs().Contains(engine::LogLevel::Error, "no records"));
  // The log also names the copy, so a player's data can be found again.
  EXPECT_TRUE(app.logs().Contains(engine::LogLevel::Error, aside[0].string()));

  // The path is free once the damaged file has moved, so a new write cannot touch the copy.
  EXPECT_TRUE(file.Write(Bytes("fresh")));
  EXPECT_EQ(Contents(path), "fresh");
  EXPECT_EQ(Contents(aside[0]), "damaged bytes");
}

TEST_F(DataFileTest, TwoDamagedFilesInOneSecondKeepBothCopies) {
  DataFile file(path);
  for (const char* content : {"first", "second"}) {
    Put(path, content);
    EXPECT_EQ(file.Read([](auto) { throw std::runtime_error("bad"); }), DataFile::ReadResult::Damaged);
  }
  // Holds whether or not the clock ticks between the two reads: the names differ by number or by
  // time stamp.
  EXPECT_EQ(AsideFiles(path).size(), 2u);
}

TEST_F(DataFileTest, TheHundredAndFirstDamagedCopyInOneSecondReplacesNone) {
  // Every name the copies of this second and the next can take, up to the hundredth.
  constexpr int kTaken = 100;
  std::vector<fs::path> taken;
  const std::time_t now = std::time(nullptr);
  // The clock may pass into the next second before Read takes its own time stamp, so the names of
  // both seconds are filled.
  for (const std::time_t second : {now, now + 1}) {
    std::tm utc{};
    gmtime_r(&second, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%SZ", &utc);
    const std::string base = path.string() + DataFile::kDamagedSuffix + stamp;
    // The first copy has no number, the next are "-2" to "-100"; over two seconds that makes 200
    // names.
    for (int n = 1; n <= kTaken; ++n) taken.push_back(n == 1 ? base : base + "-" + std::to_string(n));
  }
  // Each file holds its own name, so a copy that was overwritten or swapped shows up in the check
  // below.
  for (const fs::path& copy : taken) Put(copy, copy.filename().string());

  Put(path, "the 101st");
  DataFile file(path);
  EXPECT_EQ(file.Read([](auto) { throw std::runtime_error("bad"); }), DataFile::ReadResult::Damaged);
  for (const fs::path& copy : taken) ASSERT_EQ(Contents(copy), copy.filename().string());
  const auto aside = AsideFiles(path);
  ASSERT_EQ(aside.size(), taken.size() + 1);
  // Picks out the one copy that was not placed by the test.
  const auto added = std::find_if(aside.begin(), aside.end(), [&](const fs::path& p) {
    return std::find(taken.begin(), taken.end(), p) == taken.end();
  });
  ASSERT_NE(added, aside.end());
  // The number is 101 in whichever of the two seconds the read fell.
  EXPECT_TRUE(added->string().ends_with("-101")) << *added;
  EXPECT_EQ(Contents(*added), "the 101st");
}

TEST_F(DataFileTest, AnUnreadablePathIsKeptAside) {
  fs::create_directory(path);  // exists, but is no file
  DataFile file(path);
  // The decoder accepts anything, so Damaged can come only from reading the path itself.
  EXPECT_EQ(file.Read([](auto) {}), DataFile::ReadResult::Damaged);
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(AsideFiles(path).size(), 1u);
}

TEST_F(DataFileTest, ANamedPipeIsKeptAsideWithoutWaitingForAWriter) {
  engine::NamedPipe pipe(path);
  DataFile file(path);
  DataFile::ReadResult result{};
  bool decoded = false;
  // Opening a named pipe for reading normally blocks until a writer opens it, hence the time
  // limit; without it a waiting read would hang the test.
  EXPECT_TRUE(pipe.FinishesWithin(std::chrono::seconds(2), [&] { result = file.Read([&](auto) { decoded = true; }); }))
      << "the read waited for a writer";
  EXPECT_EQ(result, DataFile::ReadResult::Damaged);
  EXPECT_FALSE(decoded);
  const auto aside = AsideFiles(path);
  ASSERT_EQ(aside.size(), 1u);
  // Still a pipe, so it was renamed as it stood and not copied into a regular file.
  EXPECT_TRUE(fs::is_fifo(aside[0]));
  EXPECT_TRUE(app.logs().Contains(engine::LogLevel::Error, path.string() + " is a named pipe, not a regular file"));
  EXPECT_TRUE(file.Write(Bytes("fresh")));
  EXPECT_EQ(Contents(path), "fresh");
}

struct AvatarCase {
  std::string stored;
  std::string read;
};

class UsersFileAvatars : public ::testing::TestWithParam<AvatarCase> {};

// Nine units is the sole length replaced. "Avatar_" is 7 units, so an emoji after it makes 9 and
// gives the default, while "é" makes 8 and is kept although the text is 9 bytes long.
TEST_P(UsersFileAvatars, NineCharacterNamesBecomeTheDefaultAvatar) {
  engine::TestRuntime app;
  const fs::path path = engine::Application::Get().persistentDataPath() / "users.dat";
  UsersFile file(path);
  ASSERT_TRUE(file.Write(PlayerData{{Player{1, "n", GetParam().stored, std::nullopt}}}));
  // Read through a new UsersFile, so the value has to come from the disk and not from the object
  // that wrote it.
  const PlayerData data = UsersFile(path).Read();
  ASSERT_EQ(data.allPlayers.size(), 1u);
  EXPECT_EQ(data.allPlayers[0].avatar, GetParam().read);
  // Decoding the raw bytes skips the replacement and shows that reading did not rewrite the file.
  EXPECT_EQ(UsersFileFormat::Decode(Bytes(Contents(path))).allPlayers[0].avatar, GetParam().stored)
      << "the file changes only with the next write";
}

// Lengths count UTF-16 units, as the file's strings do where they come from:
// "é" (2 bytes) and "名" (3 bytes) are one unit each, an emoji (4 bytes) two,
// and a cut-short sequence one replacement character.
INSTANTIATE_TEST_SUITE_P(Names, UsersFileAvatars,
                         ::testing::Values(AvatarCase{"Avatar_12", "Avatar_1_1"}, AvatarCase{"Avatar_1", "Avatar_1"},
                                           AvatarCase{"Avatar_1_2", "Avatar_1_2"}, AvatarCase{"", ""},
                                           AvatarCase{"Avatär_12", "Avatar_1_1"}, AvatarCase{"名前名前名前名前名", "Avatar_1_1"},
                                           AvatarCase{"Avatar_\U0001F600", "Avatar_1_1"},
                                           AvatarCase{"Avatar_é", "Avatar_é"}, AvatarCase{"Avatär_1_2", "Avatär_1_2"},
                                           AvatarCase{"Avatar_\xe2\x82", "Avatar_\xe2\x82"}));

}  // namespace
}  // namespace quorvex
