/*
 * Checks the store of integer and text settings, which is loaded from a JSON file, changed in
 * memory and written back by Save or when the app quits. The tests place files in the
 * configuration folder before the first call to prefs(), because that call loads them. A file that
 * cannot be used as a whole is moved aside and the store starts empty. A file with some unusable
 * entries stays in place, and is copied aside before the first save that would drop them.
 */
#include "engine/services/Prefs.h"
#include "engine/testing/NamedPipe.h"
#include "engine/testing/TestRuntime.h"
#include "tests/engine/services/ServicesTestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using testsupport::ReadText;
using testsupport::WriteText;

class PrefsTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return app.configDir() / Prefs::kFileName; }
  // Appending with += adds the suffix to the file name itself, as in prefs.json.damaged, where /
  // would start a new path part.
  std::filesystem::path Aside(const std::string& suffix = Prefs::kDamagedSuffix) const {
    std::filesystem::path aside = File();
    aside += suffix;
    return aside;
  }
  Prefs& prefs() { return app.runtime().GetService<Prefs>(); }
  // Names in the configuration folder that start with `prefix`.
  std::vector<std::string> NamesStartingWith(const std::string& prefix) const {
    std::vector<std::string> names;
    // The iteration order is not specified, so comparing the result with a list is reliable for at
    // most one name.
    for (const auto& entry : std::filesystem::directory_iterator(app.configDir())) {
      if (entry.path().filename().string().starts_with(prefix)) names.push_back(entry.path().filename().string());
    }
    return names;
  }

  TestRuntime app;
};

TEST_F(PrefsTest, MissingKeysReadTheirDefault) {
  EXPECT_EQ(prefs().GetInt("soundsON"), 0);
  EXPECT_EQ(prefs().GetInt("soundsON", 7), 7);
  EXPECT_EQ(prefs().GetString("CurrentLanguage"), "");
  EXPECT_FALSE(prefs().HasKey("soundsON"));
  // A missing file is the normal first start and is not worth a log entry.
  EXPECT_EQ(app.logs().entries().size(), 0u);
}

// Setting a key replaces its value whatever the kind, and reading it as the other kind gives the
// default instead of a conversion.
TEST_F(PrefsTest, KeysHoldOneValueOfEitherKind) {
  prefs().SetString("k", "text");
  EXPECT_EQ(prefs().GetInt("k", -1), -1);
  prefs().SetInt("k", 3);
  EXPECT_EQ(prefs().GetInt("k"), 3);
  EXPECT_EQ(prefs().GetString("k", "none"), "none");
  prefs().DeleteKey("k");
  EXPECT_FALSE(prefs().HasKey("k"));
}

TEST_F(PrefsTest, SavedValuesSurviveACrashAndUnsavedOnesDoNot) {
  prefs().SetInt("soundsON", 1);
  // The smallest 32-bit int, written as a subtraction because 2147483648 does not fit an int
  // before the minus sign applies.
  prefs().SetInt("PP_GAMES_COMPLETED", -2147483647 - 1);
  prefs().SetString("CurrentLanguage", "Türkçe");
  ASSERT_TRUE(prefs().Save());
  // Set after the save, so a crash must lose it.
  prefs().SetInt("CurrentPlayerID", 4);

  app.Restart(TestRuntime::RestartMode::AfterCrash);

  EXPECT_EQ(prefs().GetInt("soundsON"), 1);
  EXPECT_EQ(prefs().GetInt("PP_GAMES_COMPLETED"), -2147483647 - 1);
  EXPECT_EQ(prefs().GetString("CurrentLanguage"), "Türkçe");
  EXPECT_FALSE(prefs().HasKey("CurrentPlayerID"));
}

TEST_F(PrefsTest, UnsavedValuesAreSavedWhenTheAppQuits) {
  prefs().SetInt("CurrentPlayerID", 4);
  app.Restart(TestRuntime::RestartMode::AfterQuit);
  EXPECT_EQ(prefs().GetInt("CurrentPlayerID"), 4);
}

TEST_F(PrefsTest, SaveWritesAJsonObjectAndNoTemporaryFileRemains) {
  prefs().SetInt("soundsON", 1);
  prefs().SetString("CurrentLanguage", "German");
  prefs().SetString("broken", "\xff\xfe");  // invalid UTF-8 must not fail the save
  ASSERT_TRUE(prefs().Save());

  const nlohmann::json written = nlohmann::json::parse(ReadText(File()));
  EXPECT_EQ(written.at("soundsON"), 1);
  EXPECT_EQ(written.at("CurrentLanguage"), "German");
  // Just the kind is checked, since these bytes cannot stand unchanged in valid JSON.
  EXPECT_TRUE(written.at("broken").is_string());
  EXPECT_EQ(NamesStartingWith("prefs.json.tmp"), std::vector<std::string>{});
}

TEST_F(PrefsTest, ALeftoverTemporaryFileChangesNothing) {
  WriteText(File(), R"({"soundsON": 1})");
  // The leftover is cut off and holds another value for soundsON, so reading it by mistake would
  // show.
  WriteText(Aside(".tmp"), R"({"soundsON": 0, "trunc)");
  // Left by a crash a while ago, so no writer can be at work on it.
  std::filesystem::last_write_time(Aside(".tmp"), std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5));

  EXPECT_EQ(prefs().GetInt("soundsON"), 1);
  prefs().SetInt("voicesON", 1);
  ASSERT_TRUE(prefs().Save());

  const nlohmann::json written = nlohmann::json::parse(ReadText(File()));
  EXPECT_EQ(written, nlohmann::json::parse(R"({"soundsON": 1, "voicesON": 1})"));
  EXPECT_FALSE(std::filesystem::exists(Aside(".tmp")));
}

// Valid JSON that is not an object counts as damaged too, and so does an empty file, unlike a
// missing one.
TEST_F(PrefsTest, DamagedFilesAreKeptAsideAndTheStoreStartsEmpty) {
  const std::vector<std::string> damagedContents = {"garbage{", "", "[1, 2]", "\"soundsON\"", R"({"soundsON": 1,)"};
  for (const std::string& content : damagedContents) {
    SCOPED_TRACE("content: " + content);
    // Ends the store of the previous round, so that the next prefs() call loads the content
    // written below.
    app.Restart(TestRuntime::RestartMode::AfterCrash);
    // Frees the plain name; otherwise this round's copy would get a numbered one.
    std::filesystem::remove(Aside());
    WriteText(File(), content);

    EXPECT_EQ(prefs().GetInt("soundsON"), 0);
    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_EQ(ReadText(Aside()), content);
    EXPECT_TRUE(app.logs().Contains(LogLevel::Error, "damaged"));

    prefs().SetInt("soundsON", 1);
    ASSERT_TRUE(prefs().Save());
    EXPECT_EQ(nlohmann::json::parse(ReadText(File())).at("soundsON"), 1);
    // Saving writes a new file and must leave the damaged copy as it was.
    EXPECT_EQ(ReadText(Aside()), content);
  }
}

TEST_F(PrefsTest, AnUnreadableFileIsKeptAside) {
  std::filesystem::create_directories(File());  // a folder where the file should be
  EXPECT_EQ(prefs().GetInt("soundsON", 5), 5);
  EXPECT_TRUE(std::filesystem::is_directory(Aside()));
  EXPECT_TRUE(app.logs().Contains(LogLevel::Error, "damaged"));
  // The folder has been moved out of the way, so the file's name is free for the save.
  EXPECT_TRUE(prefs().Save());
}

TEST_F(PrefsTest, ANamedPipeInPlaceOfTheFileIsKeptAsideWithoutWaiting) {
  NamedPipe pipe(File());
  // Opening a pipe for reading normally blocks until a writer appears, so the load has to notice
  // the pipe beforehand. The time limit turns a hang into a failure.
  EXPECT_TRUE(pipe.FinishesWithin(std::chrono::seconds(2), [&] { EXPECT_EQ(prefs().GetInt("soundsON", 5), 5); }))
      << "reading the settings waited for a writer";
  EXPECT_TRUE(std::filesystem::is_fifo(Aside()));
  EXPECT_EQ(app.logs().Count(LogLevel::Error), 1u);
  EXPECT_TRUE(app.logs().Contains(LogLevel::Error, "named pipe"));
  prefs().SetInt("soundsON", 1);
  EXPECT_TRUE(prefs().Save());
  EXPECT_EQ(nlohmann::json::parse(ReadText(File())).at("soundsON"), 1);
}

TEST_F(PrefsTest, AnEarlierDamagedCopyIsNotReplaced) {
  WriteText(Aside(), "first");
  WriteText(File(), "second");
  // The key does not matter: the call is there to load the file.
  EXPECT_FALSE(prefs().HasKey("x"));
  EXPECT_EQ(ReadText(Aside()), "first");
  EXPECT_EQ(ReadText(Aside(std::string(Prefs::kDamagedSuffix) + ".1")), "second");
}

TEST_F(PrefsTest, TheHundredAndFirstDamagedCopyReplacesNone) {
  // Copy 0 has the plain suffix and copy n adds .n. With 0 to 99 taken, the new copy must become
  // .100.
  const auto copy = [&](int n) { return Aside(std::string(Prefs::kDamagedSuffix) + (n == 0 ? "" : "." + std::to_string(n))); };
  constexpr int kCopies = 100;
  for (int n = 0; n < kCopies; ++n) WriteText(copy(n), "copy " + std::to_string(n));
  WriteText(File(), "damaged again");
  EXPECT_FALSE(prefs().HasKey("x"));
  EXPECT_EQ(ReadText(copy(kCopies)), "damaged again");
  for (int n = 0; n < kCopies; ++n) ASSERT_EQ(ReadText(copy(n)), "copy " + std::to_string(n));
}

// A fraction, a boolean, a number beyond the int range and a null are neither int nor text, which
// makes four warnings. The file as a whole is readable, so it is not moved aside.
TEST_F(PrefsTest, EntriesOfOtherKindsAreSkippedWithAWarning) {
  WriteText(File(), R"({"a": 1, "b": 1.5, "c": "x", "d": true, "e": 99999999999, "f": null})");
  EXPECT_EQ(prefs().GetInt("a"), 1);
  EXPECT_EQ(prefs().GetString("c"), "x");
  for (const char* skipped : {"b", "d", "e", "f"}) EXPECT_FALSE(prefs().HasKey(skipped)) << skipped;
  EXPECT_EQ(app.logs().Count(LogLevel::Warning), 4u);
  EXPECT_EQ(app.logs().Count(LogLevel::Error), 0u);
  EXPECT_TRUE(std::filesystem::exists(File()));
}

TEST_F(PrefsTest, AFileWithSkippedEntriesIsCopiedAsideBeforeTheSaveThatDropsThem) {
  const std::string original = R"({"a": 1, "b": 1.5, "c": "x"})";
  WriteText(File(), original);
  EXPECT_EQ(prefs().GetInt("a"), 1);
  EXPECT_FALSE(std::filesystem::exists(Aside())) << "reading alone changes no file";

  prefs().SetInt("a", 2);
  ASSERT_TRUE(prefs().Save());
  // The copy keeps the original text, including b, which the saved file no longer has.
  EXPECT_EQ(ReadText(Aside()), original);
  EXPECT_EQ(nlohmann::json::parse(ReadText(File())), nlohmann::json::parse(R"({"a": 2, "c": "x"})"));
  EXPECT_TRUE(app.logs().Contains(LogLevel::Warning, Aside().string()));

  // The file on disk now holds just entries the store knows, so a second save loses nothing and
  // needs no copy.
  prefs().SetInt("a", 3);
  ASSERT_TRUE(prefs().Save());
  EXPECT_EQ(NamesStartingWith("prefs.json.damaged"), std::vector<std::string>{"prefs.json.damaged"})
      << "one copy, made before the first save only";
}

TEST_F(PrefsTest, AFileWithOnlyKnownEntriesIsNotCopied) {
  WriteText(File(), R"({"a": 1, "c": "x"})");
  prefs().SetInt("a", 2);
  ASSERT_TRUE(prefs().Save());
  EXPECT_FALSE(std::filesystem::exists(Aside()));
}

TEST_F(PrefsTest, AFailedSaveIsLoggedAndKeepsTheValues) {
  // A file where the configuration folder should be: the folder cannot be made.
  WriteText(app.configDir(), "not a folder");
  prefs().SetInt("soundsON", 1);
  EXPECT_FALSE(prefs().Save());
  EXPECT_TRUE(app.logs().Contains(LogLevel::Error, "Prefs"));
  // The value stays in memory after the failure, so a later save could still write it.
  EXPECT_EQ(prefs().GetInt("soundsON"), 1);
  EXPECT_EQ(ReadText(app.configDir()), "not a folder");
}

}  // namespace
}  // namespace engine
