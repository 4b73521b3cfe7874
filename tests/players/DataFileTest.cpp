#include "engine/services/Application.h"
#include "engine/services/FileIO.h"
#include "engine/testing/TestRuntime.h"
#include "players/DataFile.h"
#include "players/UsersFile.h"
#include "players/UsersFileFormat.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sys/resource.h>

namespace quorvex {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path) {
  const auto read = engine::ReadWholeFile(path);
  return read.ok() ? read.bytes : "<" + path.string() + " unreadable>";
}

void Put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::vector<fs::path> AsideFiles(const fs::path& path) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(path.parent_path())) {
    if (entry.path().filename().string().starts_with(path.filename().string() + DataFile::kDamagedSuffix)) {
      found.push_back(entry.path());
    }
  }
  return found;
}

std::span<const std::uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Lowers the file size limit of this process while it lives, so a write
// fails part way through as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved_;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit saved_{};
  void (*previousHandler_)(int) = nullptr;
};

class DataFileTest : public ::testing::Test {
 protected:
  engine::TestRuntime app;
  fs::path path = engine::Application::Get().persistentDataPath() / "records.dat";
  const std::string oldContent = std::string(100, 'o');
};

TEST_F(DataFileTest, AMissingFileIsNoError) {
  DataFile file(path);
  bool decoded = false;
  EXPECT_EQ(file.Read([&](auto) { decoded = true; }), DataFile::ReadResult::Missing);
  EXPECT_FALSE(decoded);
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Error), 0u);
}

TEST_F(DataFileTest, AWriteThatFailsMidwayLeavesTheOldFileWhole) {
  Put(path, oldContent);
  DataFile file(path);
  const std::string newContent(64 * 1024, 'n');
  {
    FileSizeLimit limit(4096);
    EXPECT_FALSE(file.Write(Bytes(newContent)));
  }
  EXPECT_EQ(Contents(path), oldContent);
  EXPECT_FALSE(fs::exists(path.string() + ".tmp"));
  EXPECT_TRUE(app.logs().Contains(engine::LogLevel::Error, "Cannot write '" + path.string() + "'"));

  EXPECT_TRUE(file.Write(Bytes(newContent))) << "the next write stores everything";
  EXPECT_TRUE(Contents(path) == newContent);
}

TEST_F(DataFileTest, AnUnwritableTemporaryFileLeavesTheOldFileWhole) {
  Put(path, oldContent);
  fs::create_directory(path.string() + ".tmp");
  DataFile file(path);
  EXPECT_FALSE(file.Write(Bytes("new")));
  EXPECT_EQ(Contents(path), oldContent);
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Error), 1u);
}

TEST_F(DataFileTest, AFailingWriterIsLoggedAndReported) {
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
  EXPECT_EQ(file.Read([](auto) { throw std::runtime_error("no records"); }), DataFile::ReadResult::Damaged);
  EXPECT_FALSE(fs::exists(path));
  const auto aside = AsideFiles(path);
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(Contents(aside[0]), "damaged bytes");
  EXPECT_TRUE(app.logs().Contains(engine::LogLevel::Error, "no records"));
  EXPECT_TRUE(app.logs().Contains(engine::LogLevel::Error, aside[0].string()));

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
  EXPECT_EQ(AsideFiles(path).size(), 2u);
}

TEST_F(DataFileTest, AnUnreadablePathIsKeptAside) {
  fs::create_directory(path);  // exists, but is no file
  DataFile file(path);
  EXPECT_EQ(file.Read([](auto) {}), DataFile::ReadResult::Damaged);
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(AsideFiles(path).size(), 1u);
}

struct AvatarCase {
  std::string stored;
  std::string read;
};

class UsersFileAvatars : public ::testing::TestWithParam<AvatarCase> {};

TEST_P(UsersFileAvatars, NineCharacterNamesBecomeTheDefaultAvatar) {
  engine::TestRuntime app;
  const fs::path path = engine::Application::Get().persistentDataPath() / "users.dat";
  UsersFile file(path);
  ASSERT_TRUE(file.Write(PlayerData{{Player{1, "n", GetParam().stored, std::nullopt}}}));
  const PlayerData data = UsersFile(path).Read();
  ASSERT_EQ(data.allPlayers.size(), 1u);
  EXPECT_EQ(data.allPlayers[0].avatar, GetParam().read);
  EXPECT_EQ(UsersFileFormat::Decode(Bytes(Contents(path))).allPlayers[0].avatar, GetParam().stored)
      << "the file changes only with the next write";
}

INSTANTIATE_TEST_SUITE_P(Names, UsersFileAvatars,
                         ::testing::Values(AvatarCase{"Avatar_12", "Avatar_1_1"}, AvatarCase{"Avatar_1", "Avatar_1"},
                                           AvatarCase{"Avatar_1_2", "Avatar_1_2"}, AvatarCase{"", ""}));

}  // namespace
}  // namespace quorvex
