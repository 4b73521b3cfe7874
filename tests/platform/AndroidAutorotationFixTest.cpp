/*
 * Checks that AndroidAutorotationFix copies Android's rotation setting into the screen's four
 * autorotation switches when the app gains focus. The fixture installs a fake Android side, loads
 * a scene holding the component, and then turns the switches off and the orientation to Portrait
 * as a known start. A test stores a setting or makes a call fail, raises focus, and reads the
 * switches, the orientation, the component's static flag, the fake's call and handle counts or the
 * log.
 */
#include "engine/android/AndroidSide.h"
#include "engine/android/fake/FakeAndroidSide.h"
#include "engine/core/GameObject.h"
#include "engine/services/Screen.h"
#include "engine/testing/TestRuntime.h"
#include "platform/AndroidAutorotationFix.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>

namespace quorvex {
namespace {

using engine::FakeAndroidSide;
using engine::ScreenOrientation;

constexpr const char* kSetting = "accelerometer_rotation";

class AndroidAutorotationFixTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // AutoRotationOn is static and outlives the runtime, so it is reset before and after each
    // test.
    AndroidAutorotationFix::ResetForTests();
    engine::AndroidSide::SetCurrent(fake);
    test.runtime().scenes().Register("Scene", [](engine::Scene&, const std::shared_ptr<void>&) {
      engine::GameObject::Create("Rotation").AddComponent<AndroidAutorotationFix>();
    });
    test.runtime().scenes().LoadScene("Scene");
    test.Step();
    // Set after the scene has loaded, so that a later difference from this state comes from the
    // focus events of the test.
    SetSwitches(false);
    screen().SetOrientation(ScreenOrientation::Portrait);
  }

  void TearDown() override {
    engine::AndroidSide::SetCurrent(nullptr);
    AndroidAutorotationFix::ResetForTests();
  }

  engine::Screen& screen() { return test.runtime().GetService<engine::Screen>(); }

  void SetSwitches(bool on) {
    screen().autorotateToPortrait = on;
    screen().autorotateToPortraitUpsideDown = on;
    screen().autorotateToLandscapeLeft = on;
    screen().autorotateToLandscapeRight = on;
  }

  std::array<bool, 4> Switches() {
    return {screen().autorotateToPortrait, screen().autorotateToPortraitUpsideDown,
            screen().autorotateToLandscapeLeft, screen().autorotateToLandscapeRight};
  }

  std::shared_ptr<FakeAndroidSide> fake = std::make_shared<FakeAndroidSide>();
  engine::TestRuntime test;
};

struct SettingCase {
  std::int32_t value;
  bool rotates;
};

class AndroidAutorotationSettingTest : public AndroidAutorotationFixTest,
                                       public ::testing::WithParamInterface<SettingCase> {};

TEST_P(AndroidAutorotationSettingTest, FocusGainedSetsAllFourSwitchesFromTheSettingAndAlwaysAutoRotates) {
  fake->SetSetting(kSetting, GetParam().value);
  // The switches start opposite to the expected result, so the check fails if they are not
  // written: for the value 1 they start off and must end on.
  SetSwitches(!GetParam().rotates);

  test.runtime().RaiseFocus(true);

  const bool on = GetParam().rotates;
  EXPECT_EQ(Switches(), (std::array<bool, 4>{on, on, on, on}));
  EXPECT_EQ(AndroidAutorotationFix::AutoRotationOn, on);
  EXPECT_EQ(screen().orientation(), ScreenOrientation::AutoRotation);
  // A count above zero would mean that a handle taken for the reading was not given back.
  EXPECT_EQ(fake->unreleased(FakeAndroidSide::HandleKind::PlayerClass), 0);
  EXPECT_EQ(fake->unreleased(FakeAndroidSide::HandleKind::SettingsSystemClass), 0);
  EXPECT_EQ(fake->unreleased(FakeAndroidSide::HandleKind::ContentResolver), 0);
}

// Of these values 1 alone turns rotation on; 2 and -1 show that the setting is not simply tested
// for being non-zero.
INSTANTIATE_TEST_SUITE_P(Values, AndroidAutorotationSettingTest,
                         ::testing::Values(SettingCase{1, true}, SettingCase{0, false}, SettingCase{2, false},
                                           SettingCase{-1, false}));

TEST_F(AndroidAutorotationFixTest, LosingFocusChangesNothingAndRegainingItReadsTheSettingAgain) {
  fake->SetSetting(kSetting, 1);
  test.runtime().RaiseFocus(false);
  EXPECT_EQ(fake->CountCalls(FakeAndroidSide::kGetInt), 0);
  EXPECT_EQ(Switches(), (std::array<bool, 4>{false, false, false, false}));
  EXPECT_EQ(screen().orientation(), ScreenOrientation::Portrait);

  test.runtime().RaiseFocus(true);
  fake->SetSetting(kSetting, 0);  // changed in the device's settings while away
  test.runtime().RaiseFocus(false);
  test.runtime().RaiseFocus(true);

  // Two gains of focus give two reads and the two losses none, so the value is not kept from the
  // first read.
  EXPECT_EQ(fake->CountCalls(FakeAndroidSide::kGetInt), 2);
  EXPECT_EQ(Switches(), (std::array<bool, 4>{false, false, false, false}));
  EXPECT_FALSE(AndroidAutorotationFix::AutoRotationOn);
}

struct ReadFailureCase {
  const char* name;
  void (*fail)(FakeAndroidSide&);
};

class AndroidAutorotationFailureTest : public AndroidAutorotationFixTest,
                                       public ::testing::WithParamInterface<ReadFailureCase> {};

TEST_P(AndroidAutorotationFailureTest, FailedReadingIsLeftToTheEngineAndChangesNothing) {
  GetParam().fail(*fake);

  test.runtime().RaiseFocus(true);

  EXPECT_EQ(test.logs().Count(engine::LogLevel::Exception), 1u);
  // The flag still has its value from the reset, and the switches still have theirs from the
  // fixture: a failed reading writes neither.
  EXPECT_TRUE(AndroidAutorotationFix::AutoRotationOn);
  EXPECT_EQ(Switches(), (std::array<bool, 4>{false, false, false, false}));
  EXPECT_EQ(screen().orientation(), ScreenOrientation::Portrait);
  EXPECT_EQ(fake->unreleased(FakeAndroidSide::HandleKind::PlayerClass), 0);
}

// SettingMissing does nothing because the fixture stores no setting, so the lookup already fails.
// The last argument names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Failures, AndroidAutorotationFailureTest,
    ::testing::Values(ReadFailureCase{"SettingMissing", [](FakeAndroidSide&) {}},
                      ReadFailureCase{"NoActivity", [](FakeAndroidSide& side) { side.SetActivityPresent(false); }},
                      ReadFailureCase{"NoAndroidSide", [](FakeAndroidSide&) { engine::AndroidSide::SetCurrent(nullptr); }},
                      ReadFailureCase{"ResolverFails",
                                      [](FakeAndroidSide& side) {
                                        // The setting is present here, so the failure comes from
                                        // the resolver and not from a missing value.
                                        side.SetSetting(kSetting, 1);
                                        side.Fail(FakeAndroidSide::kGetContentResolver);
                                      }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AndroidAutorotationFixTest, MissingSettingIsReportedWithTheFailuresDescription) {
  test.runtime().RaiseFocus(true);
  const auto messages = test.logs().Messages(engine::LogLevel::Exception);
  // Ends the test if there is no message, as the next check reads messages[0].
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("android.provider.Settings$SettingNotFoundException: accelerometer_rotation"),
            std::string::npos)
      << messages[0];
}

}  // namespace
}  // namespace quorvex
