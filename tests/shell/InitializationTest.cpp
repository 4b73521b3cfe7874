/*
 * Checks how the stored settings are filled in when the program starts. Each test runs a scene
 * that holds Initialization beside a component reading a setting, then restarts the runtime as if
 * after a crash and reads the settings again. Values set before the scene starts play the part of
 * an earlier run, and values read after the restart show what was really saved and not merely held
 * in memory.
 */
#include "shell/Initialization.h"

#include "catalogue/MyConstants.h"
#include "engine/core/GameObject.h"
#include "engine/services/Prefs.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvex {
namespace {

// Reads a setting when it starts, as the managers (which start early) and the menus do.
class SettingReader : public engine::Component {
  ENGINE_COMPONENT(SettingReader)

 public:
  static constexpr int kManagersOrder = -100;
  // The early order, together with being created first, puts the reader ahead unless
  // Initialization asks to start even earlier.
  int ExecutionOrder() const override { return kManagersOrder; }
  // The fallback -1 means that the key was missing, while an untouched -2 means that Start never
  // ran.
  void Start() override { soundsSeen = engine::Prefs::Get().GetInt(MyConstants::PP_SOUNDS_ON, -1); }
  int soundsSeen = -2;
};

// Runs the start of a scene that holds Initialization after a component that reads a setting.
void StartSceneWithInitialization(engine::TestRuntime& test) {
  test.runtime().scenes().Register("First", [](engine::Scene&, const std::shared_ptr<void>&) {
    engine::GameObject::Create("Reader").AddComponent<SettingReader>();
    engine::GameObject::Create("Initialization").AddComponent<Initialization>();
  });
  test.runtime().scenes().LoadScene("First");
  test.Step();
}

TEST(Initialization, FirstRunWritesTheFiveDefaultsAndSavesThem) {
  engine::TestRuntime test;
  StartSceneWithInitialization(test);
  EXPECT_EQ(engine::GameObject::FindObjectOfType<SettingReader>()->soundsSeen, 1) << "Initialization started first";
  EXPECT_EQ(test.runtime().log().filter(), engine::LogLevel::Exception);
  EXPECT_EQ(test.runtime().time().targetFrameRate(), Initialization::kTargetFrameRate);

  // A process that ends without quitting keeps only what was saved.
  test.Restart(engine::TestRuntime::RestartMode::AfterCrash);
  engine::Prefs& prefs = engine::Prefs::Get();
  // The fallback of -1 differs from both defaults, 0 and 1, so a key that was not saved fails the
  // check.
  EXPECT_EQ(prefs.GetInt(MyConstants::PP_SOUNDS_ON, -1), 1);
  EXPECT_EQ(prefs.GetInt(MyConstants::PP_VOICES_ON, -1), 0);
  EXPECT_EQ(prefs.GetInt(MyConstants::PP_INFOWHENFAIL_ON, -1), 1);
  EXPECT_EQ(prefs.GetInt(MyConstants::PP_LATIN_ON, -1), 0);
  EXPECT_EQ(prefs.GetInt(MyConstants::PP_FEMALE_ON, -1), 1);
  // The literal is wrapped because the items of a braced list in a range loop must all have one
  // type.
  for (const std::string& key : {MyConstants::PP_GAMES_COMPLETED, MyConstants::PP_ASK_FOR_REVIEW_NR,
                                 MyConstants::PP_CURRENT_PLAYER_ID, std::string("lastPlayerID")}) {
    EXPECT_FALSE(prefs.HasKey(key)) << key << " gets no default";
  }
}

TEST(Initialization, StoredValuesOfAnyKindStayAndASecondStartOnlySaves) {
  engine::TestRuntime test;
  engine::Prefs& prefs = engine::Prefs::Get();
  // Each stored value differs from the default of its key (1 against 0, 2 against 1, text against
  // a number), so overwriting any of them would be noticed.
  prefs.SetInt(MyConstants::PP_VOICES_ON, 1);
  prefs.SetInt(MyConstants::PP_SOUNDS_ON, 2);
  prefs.SetString(MyConstants::PP_LATIN_ON, "not a number");
  StartSceneWithInitialization(test);
  EXPECT_EQ(prefs.GetInt(MyConstants::PP_VOICES_ON), 1);
  EXPECT_EQ(prefs.GetInt(MyConstants::PP_SOUNDS_ON), 2);
  EXPECT_EQ(prefs.GetString(MyConstants::PP_LATIN_ON), "not a number");
  EXPECT_EQ(prefs.GetInt(MyConstants::PP_FEMALE_ON), 1) << "the missing ones get theirs";

  test.Restart(engine::TestRuntime::RestartMode::AfterCrash);
  // Nothing here saves this 0. It can outlive the next crash only if the second start saves it,
  // and it would read 1 if that start wrote the default again.
  engine::Prefs::Get().SetInt(MyConstants::PP_FEMALE_ON, 0);
  StartSceneWithInitialization(test);
  test.Restart(engine::TestRuntime::RestartMode::AfterCrash);
  engine::Prefs& again = engine::Prefs::Get();
  EXPECT_EQ(again.GetInt(MyConstants::PP_FEMALE_ON, -1), 0) << "the second start saved what was there";
  EXPECT_EQ(again.GetInt(MyConstants::PP_VOICES_ON), 1);
  EXPECT_EQ(again.GetInt(MyConstants::PP_SOUNDS_ON), 2);
}

}  // namespace
}  // namespace quorvex
