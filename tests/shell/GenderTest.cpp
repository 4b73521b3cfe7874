/*
 * Checks the switch between girl and boy and the images that follow it. Load builds a small scene
 * with one GenderController and two GenderImageController objects, and the stored PP_FEMALE_ON
 * setting connects them. The switch changes its icon and the setting at the click, while the
 * followers pick the setting up in a physics step. A test that needs a certain starting value
 * therefore stores it before Load.
 */
#include "shell/GenderController.h"
#include "shell/GenderImageController.h"

#include "ShellTestSupport.h"
#include "catalogue/MyConstants.h"
#include "engine/services/Prefs.h"
#include "engine/testing/TestRuntime.h"
#include "engine/world/Sprite.h"
#include "engine/world/Texture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quorvex {
namespace {

using engine::GameObject;
using testsupport::Ui;

// The tests compare sprites by pointer, so the size of the picture is irrelevant; the name
// identifies it in a scene.
std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
  return engine::Sprite::Create(std::make_shared<engine::Texture>(2, 2, name), {0.5f, 0.5f}, 100.0f, name);
}

class GenderTest : public ::testing::Test {
 protected:
  // The switch and two images that follow the setting.
  void Load() {
    testsupport::LoadSceneBuiltBy(test.runtime().scenes(), "Start", [this] {
      GameObject& canvas = Ui("Canvas");
      GameObject& switchObject = Ui("GenderSwitch", &canvas);
      auto& control = switchObject.AddComponent<GenderController>();
      // The pictures are assigned while the scene is being built, so they are in place before the
      // first frame below runs.
      control.icon = Ui("Icon", &switchObject).AddComponent<engine::Image>();
      control.male = boyIcon;
      control.female = girlIcon;
      for (const char* name : {"FollowerA", "FollowerB"}) {
        GameObject& object = Ui(name, &canvas);
        object.AddComponent<engine::Image>();
        auto& follower = object.AddComponent<GenderImageController>();
        follower.male = boyPicture;
        follower.female = girlPicture;
      }
    });
    test.Step();
    control = GameObject::FindObjectOfType<GenderController>();
  }
  static engine::Image& Follower(const char* name) {
    return *GameObject::Find("Canvas")->FindChild(name)->GetComponent<engine::Image>();
  }
  // Advances by one fixed time step, the interval at which the followers look at the setting.
  void PhysicsStep() { test.StepSeconds(engine::Time::kDefaultFixedDeltaTime); }

  engine::TestRuntime test;
  std::shared_ptr<engine::Sprite> boyIcon = Picture("boy icon");
  std::shared_ptr<engine::Sprite> girlIcon = Picture("girl icon");
  std::shared_ptr<engine::Sprite> boyPicture = Picture("boy");
  std::shared_ptr<engine::Sprite> girlPicture = Picture("girl");
  GenderController* control = nullptr;
};

TEST_F(GenderTest, AMissingSettingShowsTheBoyAndAClickStoresTheGirl) {
  Load();
  EXPECT_EQ(control->icon->sprite, boyIcon);
  control->ChangeGender();
  EXPECT_EQ(control->icon->sprite, girlIcon);
  // A restart as after a crash, so the value must have been saved by the click itself and not by
  // an orderly shutdown.
  test.Restart(engine::TestRuntime::RestartMode::AfterCrash);
  EXPECT_EQ(engine::Prefs::Get().GetInt(MyConstants::PP_FEMALE_ON), 1) << "saved at once";
}

TEST_F(GenderTest, AnyStoredValueButOneCountsAsBoyAndFlipsToGirl) {
  // Just 1 means girl, so 2 shows the boy. The first click therefore stores 1 and the second
  // stores 0; the 2 never comes back.
  engine::Prefs::Get().SetInt(MyConstants::PP_FEMALE_ON, 2);
  Load();
  EXPECT_EQ(control->icon->sprite, boyIcon);
  control->ChangeGender();
  EXPECT_EQ(engine::Prefs::Get().GetInt(MyConstants::PP_FEMALE_ON), 1);
  control->ChangeGender();
  EXPECT_EQ(engine::Prefs::Get().GetInt(MyConstants::PP_FEMALE_ON), 0);
  EXPECT_EQ(control->icon->sprite, boyIcon);
}

TEST_F(GenderTest, FollowersShowTheSettingFromTheirFirstPhysicsStepAndChangeAtTheNextAfterAClick) {
  engine::Prefs::Get().SetInt(MyConstants::PP_FEMALE_ON, 0);
  Load();
  // Emptying the image makes a write visible: if the boy's picture is there after the step, the
  // follower has set it.
  Follower("FollowerA").sprite = nullptr;
  PhysicsStep();
  EXPECT_EQ(Follower("FollowerA").sprite, boyPicture) << "set at the first step though nothing changed";
  EXPECT_EQ(Follower("FollowerB").sprite, boyPicture);
  // Between changes the image is left alone.
  Follower("FollowerA").sprite = nullptr;
  PhysicsStep();
  // The setting is still 0, so the follower does not write and the image stays empty. It writes
  // again when the value differs from the one it last showed.
  EXPECT_EQ(Follower("FollowerA").sprite, nullptr);

  control->ChangeGender();
  EXPECT_EQ(Follower("FollowerB").sprite, boyPicture) << "not before the next physics step";
  PhysicsStep();
  EXPECT_EQ(Follower("FollowerA").sprite, girlPicture);
  EXPECT_EQ(Follower("FollowerB").sprite, girlPicture);
  // The follower remembers the setting it has shown, which is how it tells a change from a repeat.
  EXPECT_EQ(Follower("FollowerA").gameObject().GetComponent<GenderImageController>()->femaleON, 1);
}

}  // namespace
}  // namespace quorvex
