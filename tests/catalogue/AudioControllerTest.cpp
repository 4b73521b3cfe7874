/*
 * Checks which clip the controller plays for each sound value and when it stays silent. The
 * fixture gives every clip a distinct name, and the harness records the one-shots, so a test
 * compares lists of names instead of listening to sound. Each test sets the sound preference
 * itself, because the fixture leaves it unset and an unset preference means silence.
 */
#include "catalogue/AudioController.h"
#include "catalogue/MyConstants.h"
#include "engine/core/GameObject.h"
#include "engine/services/Prefs.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <optional>

namespace quorvex {
namespace {

// The name passed here is the one that Played() reports later.
std::shared_ptr<engine::AudioClip> Clip(const char* name) { return engine::AudioClip::FromFile(name, std::string(name) + ".wav"); }

// A scene object with an audio source and the nine clips, started.
class SoundEffects : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject& object = engine::GameObject::Create("Audio");
    // The source is added before the controller, and the clips are assigned before the first Step,
    // so the controller starts with everything in place.
    object.AddComponent<engine::AudioSource>();
    controller_ = &object.AddComponent<AudioController>();
    controller_->soundFound = Clip("found");
    controller_->soundNotFound = Clip("notfound");
    controller_->soundWrong = Clip("wrong");
    controller_->soundButtonClick = Clip("click");
    controller_->soundButtonClick2 = Clip("click2");
    controller_->soundWindowShow = Clip("show");
    controller_->soundWindowHide = Clip("hide");
    controller_->soundGameOver = Clip("gameover");
    controller_->soundZeroStars = Clip("zerostars");
    harness_.Step();
  }
  std::vector<std::string> Played() { return harness_.sounds().OneShotNames(); }

  engine::TestRuntime harness_;
  AudioController* controller_ = nullptr;
};

struct SettingCase {
  std::optional<int> soundsOn;
  bool plays;
};

class SoundSetting : public SoundEffects, public ::testing::WithParamInterface<SettingCase> {};

TEST_P(SoundSetting, PlaysOnlyWhileSoundsAreExactlyOn) {
  // An empty optional leaves the key unwritten, which makes a missing preference a case of its own
  // beside 0.
  if (GetParam().soundsOn) engine::Prefs::Get().SetInt(MyConstants::PP_SOUNDS_ON, *GetParam().soundsOn);
  controller_->PlaySound(FOUND);
  EXPECT_EQ(Played().size(), GetParam().plays ? 1u : 0u);
}

// The value 2 is here to show that sounds need exactly 1, not just any non-zero number.
INSTANTIATE_TEST_SUITE_P(Catalogue, SoundSetting,
                         ::testing::Values(SettingCase{std::nullopt, false}, SettingCase{0, false}, SettingCase{2, false},
                                           SettingCase{1, true}));

TEST_F(SoundEffects, EachValuePlaysItsClipAndOthersNothing) {
  engine::Prefs::Get().SetInt(MyConstants::PP_SOUNDS_ON, 1);
  // The loop makes eleven calls, but only the first nine names in the expected list come from it:
  // the values without a clip add nothing. The last four names come from the button and window
  // calls below.
  for (int sound = -1; sound <= 9; ++sound) controller_->PlaySound(static_cast<GAME_SOUNDS>(sound));
  controller_->PlayButtonClick();
  controller_->PlayButtonClick2();
  controller_->PlayWindowShow();
  controller_->PlayWindowHide();
  EXPECT_EQ(Played(), (std::vector<std::string>{"found", "notfound", "wrong", "click", "click2", "show", "hide", "gameover",
                                                "zerostars", "click", "click2", "show", "hide"}));
}

TEST_F(SoundEffects, SettingIsReadAtEveryCallAndClipsOverlap) {
  engine::Prefs::Get().SetInt(MyConstants::PP_SOUNDS_ON, 1);
  controller_->PlaySound(FOUND);
  controller_->PlaySound(GAMEOVER);
  // The preference changes between calls on the same controller, so a value remembered from the
  // first call would let the third sound through.
  engine::Prefs::Get().SetInt(MyConstants::PP_SOUNDS_ON, 0);
  controller_->PlaySound(WRONG);
  EXPECT_EQ(Played(), (std::vector<std::string>{"found", "gameover"})) << "one-shots are all handed on; the later call is silent";
}

TEST_F(SoundEffects, UnsetClipPlaysNothing) {
  engine::Prefs::Get().SetInt(MyConstants::PP_SOUNDS_ON, 1);
  // Sounds are on and the other clips stay set, so the missing clip is the only reason for
  // silence.
  controller_->soundWrong = nullptr;
  controller_->PlaySound(WRONG);
  EXPECT_TRUE(Played().empty());
}

}  // namespace
}  // namespace quorvex
