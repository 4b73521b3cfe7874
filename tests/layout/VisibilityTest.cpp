/*
 * Exercises four components that change what is seen of an object: two hide or show it by build
 * variant or platform, one hides a list of windows when it is first activated, and one plays a
 * tween backwards after a delay. The tests build objects in a test runtime, set the component's
 * fields right after adding it, and step frames before reading activeSelf or the position.
 * HideOnPlay is also read straight after SetActive, without a frame.
 */
#include "LayoutComponentTest.h"

#include "engine/services/Application.h"
#include "engine/testing/TemporaryFolder.h"
#include "engine/tween/TweenAnimation.h"
#include "layout/HideInPlenvik.h"
#include "layout/HideOnPlay.h"
#include "layout/RewindWithDelay.h"
#include "layout/ShowInPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorvex {
namespace {

using layouttest::LayoutComponentTest;
using engine::GameObject;
using engine::RuntimePlatform;

// A content folder whose build-variant data names `platform`, or holds none.
std::filesystem::path ContentWithPlatform(const engine::TemporaryFolder& folder, const std::optional<std::string>& platform) {
  const std::filesystem::path content = folder.path() / "content";
  std::filesystem::create_directories(content / "resources");
  // No value writes no file at all, while an empty string writes a file with an empty platform
  // name: two separate cases for the reader of this data.
  if (platform) {
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before a runtime can read it.
    std::ofstream(content / "resources" / "MV_AllData.asset")
        << R"({"type": "MV_AllData", "activeVersion": "Main", "activePlatform": ")" << *platform << R"("})";
  }
  return content;
}

TEST(HideInPlenvik, HidesOnlyInThePartnerEdition) {
  struct Case {
    std::optional<std::string> platform;
    bool shown;
  };
  // The match is exact and case-sensitive: of the six cases one hides the objects, and missing
  // data or an empty name leaves them shown.
  const std::vector<Case> cases = {
      {"Plenvik", false}, {"plenvik", true}, {"PLENVIK", true}, {"Android", true}, {std::nullopt, true}, {"", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.platform.value_or("no build-variant data"));
    // Declared before the runtime, so the folder is destroyed after the runtime that was given its
    // path.
    engine::TemporaryFolder folder;
    engine::TestRuntimeOptions options;
    options.contentDir = ContentWithPlatform(folder, c.platform);
    engine::TestRuntime app(options);
    GameObject& first = GameObject::Create("Partner button");
    first.AddComponent<HideInPlenvik>();
    GameObject& second = GameObject::Create("Store button");
    second.AddComponent<HideInPlenvik>();
    app.Step();
    EXPECT_EQ(first.activeSelf(), c.shown);
    EXPECT_EQ(second.activeSelf(), c.shown);
  }
}

// Writes its object's name when the object is hidden.
class DisableNote : public engine::Component {
  ENGINE_COMPONENT(DisableNote)

 public:
  // Shared, as the objects are hidden once more when the runtime ends after the test.
  explicit DisableNote(std::shared_ptr<std::vector<std::string>> out) : out_(std::move(out)) {}
  void OnDisable() override { out_->push_back(gameObject().name); }

 private:
  std::shared_ptr<std::vector<std::string>> out_;
};

class HideOnPlayTest : public LayoutComponentTest {};

TEST_F(HideOnPlayTest, HidesItsWindowsInOrderWhenItsObjectIsCreated) {
  auto hidden = std::make_shared<std::vector<std::string>>();
  GameObject& settings = GameObject::Create("Settings");
  settings.AddComponent<DisableNote>(hidden);
  GameObject& players = GameObject::Create("Players");
  players.AddComponent<DisableNote>(hidden);
  GameObject& other = GameObject::Create("Other");

  // Set up inactive, as a scene is built: the object counts as created when it is first shown.
  GameObject& holder = GameObject::Create("Holder");
  holder.SetActive(false);
  // The list order differs from the order of creation, and a null entry stands in the middle: the
  // window after it must still be hidden.
  holder.AddComponent<HideOnPlay>().windows = {players, nullptr, settings};
  EXPECT_TRUE(players.activeSelf());
  // No frame is stepped before the checks, so the hiding has to happen inside this call.
  holder.SetActive(true);
  EXPECT_EQ(*hidden, (std::vector<std::string>{"Players", "Settings"}));
  EXPECT_FALSE(settings.activeSelf());
  EXPECT_TRUE(other.activeSelf());

  // Shown again later, they stay shown: the windows are hidden once, at creation.
  settings.SetActive(true);
  holder.SetActive(false);
  holder.SetActive(true);
  Frame();
  EXPECT_TRUE(settings.activeSelf());
}

TEST_F(HideOnPlayTest, AnEmptyListDoesNothing) {
  GameObject& window = GameObject::Create("Window");
  GameObject::Create("Holder").AddComponent<HideOnPlay>();
  Frame();
  EXPECT_TRUE(window.activeSelf());
}

class ShowInPlatformTest : public LayoutComponentTest {};

TEST_F(ShowInPlatformTest, EachPlatformFollowsItsFlagAndEveryOtherFollowsWindows) {
  struct Case {
    RuntimePlatform platform;
    const char* flag;
  };
  // The three editors and the Linux player have no flag of their own and follow windows, even the
  // OSX editor, which ignores the OSX flag.
  const std::vector<Case> cases = {
      {RuntimePlatform::IPhonePlayer, "iOS"},      {RuntimePlatform::Android, "android"},
      {RuntimePlatform::OSXPlayer, "OSX"},         {RuntimePlatform::WindowsPlayer, "windows"},
      {RuntimePlatform::LinuxPlayer, "windows"},   {RuntimePlatform::OSXEditor, "windows"},
      {RuntimePlatform::WindowsEditor, "windows"}, {RuntimePlatform::LinuxEditor, "windows"},
  };
  const std::vector<std::string> flags = {"iOS", "android", "OSX", "windows"};
  for (const Case& c : cases) {
    engine::Application::Get().SetPlatform(c.platform);
    for (const std::string& shownFlag : flags) {
      SCOPED_TRACE(std::string(engine::RuntimePlatformName(c.platform)) + " with only " + shownFlag);
      GameObject& object = GameObject::Create("Badge");
      auto& show = object.AddComponent<ShowInPlatform>();
      // One flag is on in each pass, so eight platforms times four flags give 32 combinations. On
      // Android, the pass with android on is the one that shows the object.
      show.iOS = shownFlag == "iOS";
      show.android = shownFlag == "android";
      show.OSX = shownFlag == "OSX";
      show.windows = shownFlag == "windows";
      Frame();
      EXPECT_EQ(object.activeSelf(), shownFlag == c.flag);
    }
  }
}

TEST_F(ShowInPlatformTest, AllFlagsOffHidesEverywhereAndTheDesktopBuildFollowsWindows) {
  GameObject& hidden = GameObject::Create("Hidden");
  hidden.AddComponent<ShowInPlatform>();
  GameObject& desktop = GameObject::Create("Desktop only");
  desktop.AddComponent<ShowInPlatform>().windows = true;
  Frame();
  EXPECT_FALSE(hidden.activeSelf());
  EXPECT_TRUE(desktop.activeSelf()) << "this build runs as " << engine::RuntimePlatformName(engine::Application::Get().platform());
}

// A panel whose tween animation moves it from x = 0 to x = 100 in 0.25 s.
class RewindWithDelayTest : public LayoutComponentTest {
 protected:
  RewindWithDelayTest() : panel(GameObject::Create("Panel")) {
    animation = &panel.AddComponent<engine::TweenAnimation>();
    animation->id = "ShowPanel";
    animation->kind = engine::TweenAnimationKind::LocalMove;
    animation->to = engine::Vector3{100.0f, 0.0f, 0.0f};
    animation->duration = 0.25f;
    animation->ease = engine::Ease::Linear;
    rewind = &panel.AddComponent<RewindWithDelay>();
    // Lets the 0.25 s tween run to its end, so each test starts with the panel at x = 100.
    Frame(30);
  }
  float X() const { return panel.transform().localPosition().x; }
  // Runs frames up to `seconds` after `start`.
  void RunUntil(float start, float seconds) {
    while (app.runtime().time().time() < start + seconds) Frame();
  }

  GameObject& panel;
  engine::TweenAnimation* animation = nullptr;
  RewindWithDelay* rewind = nullptr;
};

TEST_F(RewindWithDelayTest, EachCallRewindsAfterItsOwnDelay) {
  ASSERT_EQ(X(), 100.0f) << "played forward when it started";
  const float start = app.runtime().time().time();
  rewind->Rewind(1.0f);
  // Both delays count from the same moment; the second call must neither replace nor postpone the
  // first.
  rewind->Rewind(2.0f);

  // RunUntil stops at the first frame at or past the given time, so the limits keep a small
  // distance from 1 s and 2 s.
  RunUntil(start, 0.98f);
  EXPECT_EQ(X(), 100.0f) << "nothing before 1 s";
  // At 1.1 s about 0.1 s of the 0.25 s way back has passed, so the panel is still moving; by 1.4 s
  // it has arrived.
  RunUntil(start, 1.1f);
  EXPECT_LT(X(), 100.0f) << "going back after 1 s";
  RunUntil(start, 1.4f);
  EXPECT_EQ(X(), 0.0f) << "back at its start";

  animation->Play();
  RunUntil(start, 1.98f);
  EXPECT_EQ(X(), 100.0f) << "played forward again by the scene";
  RunUntil(start, 2.1f);
  EXPECT_LT(X(), 100.0f) << "the second rewind, at 2 s";
  RunUntil(start, 2.4f);
  EXPECT_EQ(X(), 0.0f);
}

TEST_F(RewindWithDelayTest, ARewindDiesWithItsComponent) {
  rewind->Rewind(0.5f);
  // Destroys the component alone; the panel stays, so its position can still be read. The sixty
  // frames cover the 0.5 s delay, as thirty covered the 0.25 s tween in the fixture.
  GameObject::Destroy(*rewind);
  Frame(60);
  EXPECT_EQ(X(), 100.0f);
}

}  // namespace
}  // namespace quorvex
