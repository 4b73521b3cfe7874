/*
 * Checks how the start scene's pictures, accents and avatar names are read from a content folder
 * that each test makes up in a temporary directory. A test first writes its files, good and
 * faulty, then loads the assets once and compares what they return with what was written. The
 * recorded log is part of the result, since faulty or absent content has to show up there as
 * warnings while loading still succeeds.
 */
#include "scenes/StartSceneAssets.h"

#include "engine/testing/LogRecorder.h"
#include "engine/testing/PngFiles.h"
#include "engine/testing/TemporaryFolder.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

namespace quorvex {
namespace {

constexpr engine::Color32 kFlat{90, 160, 200, 255};

class StartSceneAssetsTest : public ::testing::Test {
 protected:
  // The stream is a temporary that closes at the end of its statement, so the text is on disk
  // before Load reads it.
  void Write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories((content.path() / path).parent_path());
    std::ofstream(content.path() / path) << text;
  }
  void Picture(const std::string& path) { engine::WritePng(content.path() / path, 8, 8, kFlat); }
  std::shared_ptr<StartSceneAssets> Load() { return StartSceneAssets::Load(content.path(), nullptr); }

  engine::TestRuntime test;
  engine::TemporaryFolder content;
};

TEST_F(StartSceneAssetsTest, ATopicsIconComesFromTheIconsFolderAndItsAccentFromItsDescription) {
  Write("topics/Teeth/topic.json", R"({"gameID": 22, "icon": "icon.png", "accent": "#2BB3A3"})");
  Picture("topics/Teeth/icon.png");  // passed over: every menu icon is of the one set
  // Twelve pixels wide where Picture writes eight, so the width alone tells which of the two files
  // was loaded.
  engine::WritePng(content.path() / "icons/topics/Teeth.png", 12, 12, kFlat);
  // Tongue gets an icon but no description, to show that the icon does not depend on one.
  Picture("icons/topics/Tongue.png");
  // Faults of the description: an accent that is no colour, a description that is no JSON.
  Write("topics/Neurons/topic.json", R"({"accent": "red"})");
  Write("topics/Skull_Bones/topic.json", "not json");
  // A named pipe in a description's place: read without blocking, so the menu never hangs on it.
  std::filesystem::create_directories(content.path() / "topics/Digestive_System");
  // The folder has to exist first, as mkfifo makes only the last part of the path. Nothing ever
  // opens the pipe for writing, so a blocking open would wait forever.
  ASSERT_EQ(mkfifo((content.path() / "topics/Digestive_System/topic.json").c_str(), 0600), 0);
  const auto assets = Load();

  ASSERT_NE(assets->TopicIcon(TEETH), nullptr);
  EXPECT_EQ(assets->TopicIcon(TEETH)->texture()->width(), 12) << "the icons folder's picture, not the topic's own";
  EXPECT_EQ(assets->TopicIcon(TEETH)->name, "Teeth");
  ASSERT_TRUE(assets->TopicAccent(TEETH).has_value());
  // The hex pairs 2B, B3 and A3 become red, green and blue; the text gives no alpha and the colour
  // comes out opaque.
  EXPECT_EQ(engine::Color32::FromColor(*assets->TopicAccent(TEETH)), (engine::Color32{0x2B, 0xB3, 0xA3, 255}));
  EXPECT_NE(assets->TopicIcon(TONGUE), nullptr);
  EXPECT_FALSE(assets->TopicAccent(TONGUE).has_value());
  EXPECT_EQ(assets->TopicIcon(NEURONS), nullptr);
  EXPECT_FALSE(assets->TopicAccent(NEURONS).has_value());
  EXPECT_EQ(assets->TopicIcon(SKULL_BONES), nullptr);
  EXPECT_FALSE(assets->TopicAccent(SKULL_BONES).has_value());
  EXPECT_FALSE(assets->TopicAccent(DIGESTIVE_SYSTEM).has_value());

  const auto warnings = test.logs().Messages(engine::LogLevel::Warning);
  // Asserted because the lines below index the second warning. That single message lists the
  // topics without an icon, so one warning per topic would break the count.
  ASSERT_EQ(warnings.size(), 2u) << ::testing::PrintToString(warnings);
  EXPECT_NE(warnings[1].find("no menu icon for Skeletal_System"), std::string::npos) << warnings[1];
  EXPECT_NE(warnings[1].find("Neurons"), std::string::npos);
  EXPECT_EQ(warnings[1].find("Teeth"), std::string::npos);
  EXPECT_EQ(warnings[1].find("Tongue"), std::string::npos);
}

TEST_F(StartSceneAssetsTest, AvatarsAreTheFilesOfTheirPatternInNameOrderAndABrokenOneIsToldApart) {
  // Written out of order to show the sorting. Three names must be left out: the two-digit
  // Avatar_10_1, the lower-case avatar_2_1 and Avatar_2_1x with its trailing letter.
  for (const char* name :
       {"Avatar_9_2", "Avatar_1_1", "Avatar_3_1", "Avatar_10_1", "Avatar_1_3", "avatar_2_1", "Avatar_2_1x"}) {
    Picture(std::string("avatars/") + name + ".png");
  }
  Write("avatars/Avatar_4_2.png", "not a picture");
  const auto assets = Load();
  // The broken Avatar_4_2 is still listed, since names are matched without regard to content; only
  // asking for its picture gives null.
  EXPECT_EQ(assets->avatarNames(), (std::vector<std::string>{"Avatar_1_1", "Avatar_3_1", "Avatar_4_2", "Avatar_9_2"}));
  EXPECT_NE(assets->Picture(StartSceneAssets::AvatarPath("Avatar_9_2"), "Avatar_9_2"), nullptr);
  EXPECT_EQ(assets->Picture(StartSceneAssets::AvatarPath("Avatar_4_2"), "Avatar_4_2"), nullptr);
  EXPECT_TRUE(test.logs().Contains(engine::LogLevel::Warning, "Avatar_4_2"));
  EXPECT_FALSE(test.logs().Contains(engine::LogLevel::Warning, "no avatar"));
}

}  // namespace
}  // namespace quorvex
