/*
 * Tests how sound effects behave when some of their files are missing, and the form of the wave
 * files in the content folder. The first test plays effects from a temporary folder and reads the
 * runtime's records of sounds and warnings. The second runs no engine: it parses each real file
 * with a small RIFF reader and checks its format, length and loudness.
 */
#include "scenes/SceneSounds.h"

#include "engine/services/Prefs.h"
#include "engine/testing/TemporaryFolder.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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
      // The files hold just these four letters, so this test shows which effects are started, not
      // that their sound can be decoded.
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
  // Two of the nine effects have files, which leaves seven warnings. Only one missing effect was
  // played, so the warnings cannot come from playing alone.
  EXPECT_EQ(test.logs().Count(engine::LogLevel::Warning), 7u);
  EXPECT_TRUE(test.logs().Contains(engine::LogLevel::Warning, "sounds/not_found.wav"));
}

// The nine effects the build synthesises, read from their RIFF chunks: each a
// 16-bit PCM WAV, short enough not to hold up the next tap, and never clipped.
struct Pcm {
  int channels = 0;
  int rate = 0;
  int bits = 0;
  std::vector<std::int16_t> samples;
};

std::uint32_t Little(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  // Goes from the last byte to the first, so the bytes 44 AC (hex) give AC44, or 44100. The cast
  // stops bytes above 127 from turning negative and spoiling the higher bits.
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes.at(at + static_cast<std::size_t>(i)));
  return value;
}

// A file that is missing or is no wave gives a Pcm with 0 bits, which the test's first assertion
// catches.
Pcm ReadWav(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  Pcm pcm;
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return pcm;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at, 4);
    const std::size_t size = Little(bytes, at + 4, 4);
    if (at + 8 + size > bytes.size()) break;
    // Format tag 1 means plain PCM. Samples are read only once the bit depth is known, so this
    // chunk must come before the data.
    if (id == "fmt " && size >= 16 && Little(bytes, at + 8, 2) == 1) {
      pcm.channels = static_cast<int>(Little(bytes, at + 10, 2));
      pcm.rate = static_cast<int>(Little(bytes, at + 12, 4));
      pcm.bits = static_cast<int>(Little(bytes, at + 22, 2));
    } else if (id == "data" && pcm.bits == 16) {
      for (std::size_t i = 0; i + 1 < size; i += 2) pcm.samples.push_back(static_cast<std::int16_t>(Little(bytes, at + 8 + i, 2)));
    }
    // RIFF pads chunks to an even length: one of size 5 takes 8 + 5 + 1 = 14 bytes.
    at += 8 + size + (size & 1);
  }
  return pcm;
}

TEST(ShippedSounds, EveryEffectIsAShortUnclippedWave) {
  constexpr double kLongestSeconds = 1.5;
  constexpr int kClipped = 32767;
  // Relies on the effects' ids being consecutive from first to last.
  for (int id = FOUND; id <= ZERO_STARS; ++id) {
    const std::string name(SceneSounds::FileName(static_cast<GAME_SOUNDS>(id)));
    SCOPED_TRACE(name);
    const Pcm pcm = ReadWav(std::filesystem::path(QUORVEX_CONTENT_DIR) / SceneSounds::kSoundsFolder / name);
    ASSERT_EQ(pcm.bits, 16) << "a 16-bit PCM wave";
    ASSERT_GT(pcm.channels, 0);
    ASSERT_FALSE(pcm.samples.empty());
    // Samples of all channels are stored interleaved, so 44100 samples in 2 channels at 22050 a
    // second last one second.
    const double seconds = static_cast<double>(pcm.samples.size()) / pcm.channels / pcm.rate;
    EXPECT_GT(seconds, 0.02);
    EXPECT_LE(seconds, kLongestSeconds);
    int peak = 0;
    // Widened to int first, because the absolute value of -32768 does not fit in 16 bits.
    for (std::int16_t sample : pcm.samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    EXPECT_LT(peak, kClipped) << "clipped";
    EXPECT_GT(peak, kClipped / 4) << "loud enough to hear beside the others";
  }
}

}  // namespace
}  // namespace quorvex
