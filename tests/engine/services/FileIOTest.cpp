/*
 * Checks reading whole files, replacing a file atomically through a temporary file beside it, and
 * setting files aside under the next free name. The tests work on real files in a temporary folder
 * and mostly judge by the names and contents left there. Temporary files are named after the
 * target, the writer's process id and a number, and a write also clears out leftovers that no
 * running writer can still need. Names for set-aside copies come from a function that maps an
 * attempt number to a path.
 */
#include "engine/services/FileIO.h"
#include "engine/testing/NamedPipe.h"
#include "engine/testing/TemporaryFolder.h"
#include "tests/engine/services/ServicesTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;
using testsupport::ReadText;
using testsupport::WriteText;
using namespace std::chrono_literals;

// Upper limit for calls that must not block. Opening a pipe for reading normally waits for a
// writer, and none comes here.
constexpr auto kNoWait = 2000ms;

class FileIOTest : public ::testing::Test {
 protected:
  std::set<std::string> FolderNames() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.path())) names.insert(entry.path().filename().string());
    return names;
  }
  // Moves the modification time into the past, so that a file counts as old without the test
  // having to wait.
  void Age(const fs::path& file, std::chrono::seconds age) const {
    fs::last_write_time(file, fs::file_time_type::clock::now() - age);
  }

  TemporaryFolder folder;
  fs::path target = folder.path() / "records.dat";
};

TEST_F(FileIOTest, ANamedPipeOrAFolderIsRefusedAtOnceAndSaysWhatItIs) {
  NamedPipe pipe(target);
  FileRead read;
  EXPECT_TRUE(pipe.FinishesWithin(kNoWait, [&] { read = ReadWholeFile(target); })) << "the read waited for a writer";
  EXPECT_EQ(read.status, FileRead::Status::Failed);
  EXPECT_EQ(read.error, target.string() + " is a named pipe, not a regular file");

  const fs::path sub = folder.path() / "sub";
  fs::create_directory(sub);
  read = ReadWholeFile(sub);
  EXPECT_EQ(read.status, FileRead::Status::Failed);
  EXPECT_EQ(read.error, sub.string() + " is a folder, not a regular file");

  EXPECT_EQ(ReadWholeFile(folder.path() / "none").status, FileRead::Status::Missing);
}

TEST_F(FileIOTest, WritersOfOneFileNeverShareATemporaryFile) {
  // Two writers at once (as two running instances would be): each write
  // succeeds, and the file always holds one writer's whole content.
  constexpr int kWrites = 200;
  // Each content repeats one letter, so a file mixed from both writers would equal neither string.
  const std::string first(4096, 'a');
  const std::string second(4096, 'b');
  int failures = 0;
  std::string lastError;
  std::mutex lock;
  const auto writer = [&](const std::string& content) {
    for (int i = 0; i < kWrites; ++i) {
      std::string error;
      if (!WriteFileAtomically(target, content, error)) {
        std::lock_guard guard(lock);
        ++failures;
        lastError = error;
      }
    }
  };
  std::thread other(writer, second);
  // One writer runs on this thread and the other beside it. The results are read after join, when
  // the lock is no longer needed.
  writer(first);
  other.join();
  EXPECT_EQ(failures, 0) << lastError;
  const std::string stored = ReadText(target);
  EXPECT_TRUE(stored == first || stored == second);
  EXPECT_EQ(FolderNames(), std::set<std::string>{"records.dat"}) << "no temporary file stays";
}

TEST_F(FileIOTest, StaleTemporaryFilesOfKilledWritersGoAtTheNextWrite) {
  // This process is running, so its temporary file has to survive the write.
  const std::string live = "records.dat.tmp-" + std::to_string(::getpid()) + "-999999";
  const std::string dead = "records.dat.tmp-99999999-3";  // beyond any pid the system hands out
  // The parent process is running too, but at two hours old the file goes anyway: age overrules a
  // live process id.
  const std::string liveButAncient = "records.dat.tmp-" + std::to_string(::getppid()) + "-1";
  // This name carries no process id, so age alone decides: five minutes old it goes, freshly
  // written it stays.
  const std::string oldShared = "records.dat.tmp";
  const std::string otherTarget = "scores.dat.tmp-99999999-3";
  const std::string notATemporary = "records.dat.tmp-notes";
  for (const std::string& name : {live, dead, liveButAncient, oldShared, otherTarget, notATemporary}) {
    WriteText(folder.path() / name, "left over");
  }
  Age(folder.path() / liveButAncient, std::chrono::hours(2));
  Age(folder.path() / oldShared, std::chrono::minutes(5));

  std::string error;
  ASSERT_TRUE(WriteFileAtomically(target, "new", error)) << error;
  EXPECT_EQ(FolderNames(), (std::set<std::string>{"records.dat", live, otherTarget, notATemporary}))
      << "a live writer's file, other targets' files and other names stay";
  EXPECT_EQ(ReadText(folder.path() / live), "left over");

  // A shared temporary file of a moment ago may belong to a writer at work.
  WriteText(folder.path() / oldShared, "being written");
  ASSERT_TRUE(WriteFileAtomically(target, "newer", error)) << error;
  EXPECT_EQ(ReadText(folder.path() / oldShared), "being written");
}

TEST_F(FileIOTest, AFailedWriteLeavesTheTargetAndNoTemporaryFile) {
  // A name so long that no temporary file can be made beside it.
  const fs::path longTarget = folder.path() / std::string(250, 'n');
  WriteText(longTarget, "old");
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(longTarget, "new", error));
  EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
  EXPECT_EQ(ReadText(longTarget), "old");
  EXPECT_EQ(FolderNames().size(), 1u);
}

// Attempt 0 gives the base name itself and attempt 2 gives base.2. The base is captured by value
// because the returned function outlives this call's parameter.
CopyNames Numbered(const fs::path& base) {
  return [base](int attempt) {
    fs::path name = base;
    if (attempt > 0) name += "." + std::to_string(attempt);
    return name;
  };
}

TEST_F(FileIOTest, CopiesAsideTakeTheNextFreeNameAndNeverReplaceAFile) {
  const fs::path base = folder.path() / "records.dat.damaged";
  // Attempts 0 to 149 are taken, so the move lands on .150, the written copy on .151 and the pipe
  // on .152.
  constexpr int kTaken = 150;
  for (int i = 0; i < kTaken; ++i) WriteText(Numbered(base)(i), "copy " + std::to_string(i));

  WriteText(target, "damaged");
  std::string error;
  const std::optional<fs::path> moved = MoveToFreeName(target, Numbered(base), error);
  ASSERT_TRUE(moved) << error;
  EXPECT_EQ(*moved, Numbered(base)(kTaken));
  EXPECT_FALSE(fs::exists(target));
  EXPECT_EQ(ReadText(*moved), "damaged");

  const std::optional<fs::path> written = WriteToFreeName(Numbered(base), "dropped values", error);
  ASSERT_TRUE(written) << error;
  EXPECT_EQ(*written, Numbered(base)(kTaken + 1));
  EXPECT_EQ(ReadText(*written), "dropped values");
  // The earlier copies must still hold their own text, which shows that the search for a free name
  // overwrote none of them.
  for (int i = 0; i < kTaken; ++i) ASSERT_EQ(ReadText(Numbered(base)(i)), "copy " + std::to_string(i));

  // A pipe or a folder moves aside like a file.
  NamedPipe pipe(target);
  // The first move freed the target's name, so the pipe could be created there.
  ASSERT_TRUE(MoveToFreeName(target, Numbered(base), error)) << error;
  EXPECT_TRUE(fs::is_fifo(Numbered(base)(kTaken + 2)));
}

}  // namespace
}  // namespace engine
