#include "scenes/SceneSounds.h"

#include "engine/services/Prefs.h"
#include "engine/testing/TemporaryFolder.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace quorvex {
namespace {

// A content folder whose sounds folder holds only some of the effect files.
class SceneSoundsTest : public testing::Test {
 protected:
  SceneSoundsTest() {
    std::filesystem::create_directories(content_.path() / SceneSounds::kSoundsFolder);
    for (GAME_SOUNDS sound : {FOUND, GAMEOVER}) {
      std::ofstream(content_.path() / SceneSounds::kSoundsFolder / std::string(SceneSounds::FileName(sound))) << "RIFF";
    }
  }

  engine::TemporaryFolder content_;
};

TEST_F(SceneSoundsTest, EffectsWithAFilePlayAndMissingOnesStaySilentWithAWarningEach) {
  engine::TestRuntime test{{content_.path()}};
  engine::Prefs::Get().SetInt("soundsON", 1);
  AudioController& audio = SceneSounds::Create();
  test.Step();

  audio.PlaySound(FOUND);
  audio.PlaySound(NOT_FOUND);
  audio.PlaySound(GAMEOVER);

  EXPECT_EQ(test.sounds().OneShotNames(), (std::vector<std::string>{"found.wav", "gameover.wav"}));
  EXPECT_EQ(test.logs().Count(engine::LogLevel::Warning), 7u);
  EXPECT_TRUE(test.logs().Contains(engine::LogLevel::Warning, "sounds/not_found.wav"));
}

}  // namespace
}  // namespace quorvex
