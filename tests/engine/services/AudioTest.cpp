/*
 * Checks that a played one-shot is recorded at the source's volume times its scale, and that a
 * clip holds either a file path or samples. TestRuntime keeps a list of the sounds played, which
 * the first test reads back.
 */
#include "engine/core/GameObject.h"
#include "engine/services/Audio.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(AudioSource, PlaysOneShotsAtItsVolumeTimesTheScale) {
  TestRuntime app;
  AudioSource& source = GameObject::Create("Sounds").AddComponent<AudioSource>();
  source.volume = 0.5f;
  const auto clip = AudioClip::FromFile("Found", "sounds/Found.wav");

  source.PlayOneShot(clip);
  source.PlayOneShot(clip, 0.5f);
  // A null clip is accepted and records nothing, so two sounds are expected below, not three.
  source.PlayOneShot(nullptr);

  const std::vector<RecordedSound> sounds = app.sounds().sounds();
  ASSERT_EQ(sounds.size(), 2u);
  EXPECT_EQ(sounds[0].clipName, "Found");
  EXPECT_FLOAT_EQ(sounds[0].volume, 0.5f);
  // Volume 0.5 times scale 0.5 gives 0.25.
  EXPECT_FLOAT_EQ(sounds[1].volume, 0.25f);
  EXPECT_EQ(sounds[1].clip, clip);
}

TEST(AudioClip, KeepsItsFileOrItsSamples) {
  const auto file = AudioClip::FromFile("Wrong", "content/sounds/Wrong.wav");
  EXPECT_EQ(file->path(), "content/sounds/Wrong.wav");
  EXPECT_EQ(file->pcm(), nullptr);

  auto pcm = std::make_shared<PcmData>();
  pcm->samples = {1, -1};
  const auto spoken = AudioClip::FromPcm("QuorvexTTS_1", pcm);
  EXPECT_EQ(spoken->name(), "QuorvexTTS_1");
  EXPECT_EQ(spoken->pcm(), pcm);
  EXPECT_TRUE(spoken->path().empty());
}

}  // namespace
}  // namespace engine
