/*
 * Checks sound playback by starting clips on an SdlAudio and reading back how many are playing and
 * how many warnings were logged. The fixture selects SDL's dummy driver and writes a three-second
 * tone file before a test body runs; each test then builds its own SdlAudio, so the driver choice
 * must be in the environment by then. Clips come either from that file or from samples in memory.
 * The counts hold only while the clips are still running, which is why they last seconds.
 */
#include "engine/sdl/SdlAudio.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr int kSampleRate = 22050;
// Long enough to be still playing when the test looks.
constexpr int kClipSeconds = 3;
constexpr int kManyOneShots = 40;

// Writes the lowest byte first, whatever the byte order of the machine: 22050 is 0x5622, so four
// bytes come out as 22 56 00 00.
void WriteLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A mono 16-bit WAV file of a quiet tone.
void WriteWav(const std::filesystem::path& file) {
  const std::uint32_t samples = kSampleRate * kClipSeconds;
  std::ofstream out(file, std::ios::binary);
  out << "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining header plus 2 bytes per
  // sample, here 36 + 132300 = 132336.
  WriteLittleEndian(out, 36 + samples * 2, 4);
  out << "WAVEfmt ";
  WriteLittleEndian(out, 16, 4);
  WriteLittleEndian(out, 1, 2);  // PCM
  WriteLittleEndian(out, 1, 2);  // mono
  WriteLittleEndian(out, kSampleRate, 4);
  WriteLittleEndian(out, kSampleRate * 2, 4);
  WriteLittleEndian(out, 2, 2);
  WriteLittleEndian(out, 16, 2);
  out << "data";
  WriteLittleEndian(out, samples * 2, 4);
  // A sawtooth from 0 to 980 that repeats after 50 samples, so 22050 / 50 = 441 times a second.
  for (std::uint32_t i = 0; i < samples; ++i) WriteLittleEndian(out, (i % 50) * 20, 2);
}

std::shared_ptr<AudioClip> SpeechClip(int sampleRate, int channels) {
  auto pcm = std::make_shared<PcmData>();
  pcm->sampleRate = sampleRate;
  pcm->channels = channels;
  // Samples are counted over all channels: 48000 Hz in stereo needs 48000 * 2 * 3 = 288000 values.
  pcm->samples.assign(static_cast<std::size_t>(sampleRate * channels * kClipSeconds), 100);
  return AudioClip::FromPcm("speech", pcm);
}

class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Never heard, and the same on every machine.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    wavPath_ = test_.dataDir() / "tone.wav";
    std::filesystem::create_directories(test_.dataDir());
    WriteWav(wavPath_);
    tone_ = AudioClip::FromFile("tone", wavPath_);
  }
  void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

  // The cast lifts the const that this method puts on test_, so that logs() can be called from it.
  std::size_t Warnings() const { return const_cast<TestRuntime&>(test_).logs().Count(LogLevel::Warning); }

  TestRuntime test_;
  std::filesystem::path wavPath_;
  std::shared_ptr<AudioClip> tone_;
};

TEST_F(SdlAudioTest, OneShotsOverlapEvenWhenEveryChannelIsBusy) {
  sdl::SdlAudio audio;
  for (int i = 0; i < kManyOneShots; ++i) audio.PlayOneShot(tone_, 0.5f);
  EXPECT_EQ(audio.playingCount(), kManyOneShots);
  EXPECT_EQ(Warnings(), 0u);
}

TEST_F(SdlAudioTest, AVoiceReplacesOnlyItsOwnSound) {
  sdl::SdlAudio audio;
  audio.PlayOneShot(tone_, 1.0f);
  audio.PlayVoice("speech", tone_, 1.0f);
  audio.PlayVoice("speech", tone_, 1.0f);
  audio.PlayVoice("other", tone_, 1.0f);
  // The one-shot, the second "speech" and "other" remain; the first "speech" gave way to the
  // second.
  EXPECT_EQ(audio.playingCount(), 3);
  audio.StopVoice("speech");
  EXPECT_EQ(audio.playingCount(), 2);
  audio.StopVoice("speech");  // nothing left to stop
  EXPECT_EQ(audio.playingCount(), 2);
}

TEST_F(SdlAudioTest, SampleClipsPlayWhateverTheirFormat) {
  sdl::SdlAudio audio;
  audio.PlayVoice("speech", SpeechClip(16000, 1), 1.0f);
  audio.PlayOneShot(SpeechClip(48000, 2), 1.0f);
  EXPECT_EQ(audio.playingCount(), 2);
}

TEST_F(SdlAudioTest, ASampleClipKeepsPlayingAfterItsClipIsGone) {
  sdl::SdlAudio audio;
  // The clip is a temporary, so the test's own pointer to it is gone when this statement ends.
  audio.PlayVoice("speech", SpeechClip(22050, 1), 1.0f);
  audio.PlayOneShot(tone_, 1.0f);  // a later play frees what is finished, not what plays
  EXPECT_EQ(audio.playingCount(), 2);
}

TEST_F(SdlAudioTest, AFileThatCannotBeDecodedWarnsOnceAndPlaysNothing) {
  sdl::SdlAudio audio;
  auto missing = AudioClip::FromFile("missing", test_.dataDir() / "missing.wav");
  audio.PlayOneShot(missing, 1.0f);
  audio.PlayOneShot(missing, 1.0f);
  audio.PlayVoice("speech", missing, 1.0f);
  EXPECT_EQ(audio.playingCount(), 0);
  EXPECT_EQ(Warnings(), 1u);
  audio.PlayOneShot(nullptr, 1.0f);
  EXPECT_EQ(audio.playingCount(), 0);
}

TEST_F(SdlAudioTest, WithoutASoundDeviceTheGameRunsSilentWithOneWarning) {
  // Replaces the dummy driver chosen in SetUp, and must come before SdlAudio is built.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  sdl::SdlAudio audio;
  EXPECT_TRUE(audio.silent());
  ASSERT_EQ(Warnings(), 1u);
  EXPECT_NE(test_.logs().Messages(LogLevel::Warning)[0].find("runs silent"), std::string::npos);
  audio.PlayOneShot(tone_, 1.0f);
  // A silent SdlAudio still counts the sound as playing.
  EXPECT_EQ(audio.playingCount(), 1);
  EXPECT_EQ(Warnings(), 1u);
}

}  // namespace
}  // namespace engine
