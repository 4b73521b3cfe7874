/*
 * Loads the fixture topic from a folder whose files have been spoiled on purpose, and checks that
 * the load reports each fault once and carries on with the rest. The first two tests share a
 * fixture that swaps three pictures for broken ones: one inspects the loaded assets directly, the
 * other builds the whole scene and plays it by taps. The last test rewrites the topic's
 * description with a number too big for 32 bits.
 */
#include "FixtureTopic.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/services/FileIO.h"
#include "engine/services/Screen.h"
#include "engine/testing/InputScript.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/testing/NamedPipe.h"
#include "engine/testing/TestRuntime.h"
#include "quiz/GameController.h"
#include "scenes/GameSceneAssets.h"
#include "scenes/GameSceneBuilder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

namespace quorvex {
namespace {

using testsupport::FixtureTopic;
namespace fs = std::filesystem;

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 640;

// Corners 0 and 2 are diagonally opposite, so their mean is the middle. The cast is unchecked: the
// object must be an interface element with a RectTransform.
engine::Vector2 CenterOf(const engine::GameObject& object) {
  const auto corners = static_cast<const engine::RectTransform&>(object.transform()).GetWorldCorners();
  return ((corners[0] + corners[2]) * 0.5f).XY();
}

// The fixture topic with three of its pictures broken: a folder, a named
// pipe and junk that starts like a PNG in their places.
class BrokenPictures : public testing::Test {
 protected:
  BrokenPictures() {
    // The file has to go first, since a directory cannot be created over it.
    fs::remove(folder / "keys-front-2.png");
    fs::create_directory(folder / "keys-front-2.png");
    fs::remove(folder / "back.png");
    pipe = std::make_unique<engine::NamedPipe>(folder / "back.png");
    // The explicit length keeps the embedded zero bytes: 8 of signature, 4 of chunk length, 4 of
    // chunk name and 6 of junk make 22. Without it the string would end after the first 8.
    std::ofstream(folder / "S_GUM.png", std::ios::binary) << std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xff\xff\xff\xff\xff", 22);
  }

  std::vector<std::string> Errors() { return runtime.logs().Messages(engine::LogLevel::Error); }
  // Both the full path and the problem must be in the same message; a second such message fails
  // the check as surely as none.
  bool OneErrorNames(const std::string& file, const std::string& problem) {
    int found = 0;
    for (const std::string& error : Errors()) {
      if (error.find((folder / file).string()) != std::string::npos && error.find(problem) != std::string::npos) ++found;
    }
    return found == 1;
  }

  // Declaration order matters: folder is derived from topic, and the runtime starts on the topic's
  // content directory.
  FixtureTopic topic;
  fs::path folder = topic.contentDir() / "topics" / "Teeth";
  std::unique_ptr<engine::NamedPipe> pipe;
  engine::TestRuntime runtime{{topic.contentDir()}};
};

TEST_F(BrokenPictures, EachIsOneErrorNamingTheFileAndTheRestLoads) {
  std::shared_ptr<GameSceneAssets> assets;
  // Opening a pipe for reading can block until a writer appears, so the deadline turns a hang into
  // a failure.
  EXPECT_TRUE(pipe->FinishesWithin(std::chrono::seconds(5), [&] { assets = GameSceneAssets::Load(folder, nullptr); }))
      << "the load waited for a writer to the pipe";
  ASSERT_NE(assets, nullptr);
  EXPECT_EQ(assets->keysFront2, nullptr);
  ASSERT_EQ(assets->backPictures.size(), 1u);
  EXPECT_EQ(assets->backPictures[0], nullptr);
  // at() throws on a missing key, so this also proves that the broken overlay keeps its entry,
  // with a null picture.
  EXPECT_EQ(assets->overlays.at("S_GUM.png"), nullptr);
  EXPECT_NE(assets->keysFront1, nullptr);
  EXPECT_NE(assets->frontPictures.at(0), nullptr);
  EXPECT_NE(assets->overlays.at("S_CROWN.png"), nullptr);

  EXPECT_EQ(Errors().size(), 3u);
  EXPECT_TRUE(OneErrorNames("keys-front-2.png", "is a folder"));
  EXPECT_TRUE(OneErrorNames("back.png", "is a named pipe"));
  EXPECT_TRUE(OneErrorNames("S_GUM.png", "damaged PNG header"));
}

TEST_F(BrokenPictures, TheSceneIsBuiltWithoutThemAndPlays) {
  GameSceneBuilder::RegisterTopics(runtime.runtime().scenes());
  EXPECT_TRUE(pipe->FinishesWithin(std::chrono::seconds(5), [&] {
    runtime.runtime().scenes().LoadScene(FixtureTopic::kSceneName);
    runtime.Step();
  })) << "the scene load waited for a writer to the pipe";
  auto* gc = engine::GameObject::FindObjectOfType<GameController>();
  ASSERT_NE(gc, nullptr) << "the scene was lost";
  EXPECT_EQ(gc->colorsTextureFrontL2, nullptr);
  EXPECT_NE(gc->colorsTextureFrontL1, nullptr);
  EXPECT_EQ(Errors().size(), 3u) << ::testing::PrintToString(Errors());

  // And it plays: study mode at the basic level, whose colour keys loaded, finds a tapped section.
  engine::Screen::Get().SetSize(kScreenWidth, kScreenHeight);
  engine::Input::Get().SetTouchSupported(true);
  engine::InputScript script{runtime.runtime()};
  runtime.Step();  // the interface is laid out for the screen
  // The level is picked before the mode button, which starts the session.
  for (const char* button : {"BtnBasic", "BtnStudy"}) {
    script.Tap(CenterOf(*engine::GameObject::Find(button)));
    runtime.Step(3);
  }
  runtime.StepSeconds(GameController::kStartInputDelaySeconds);
  // The block's middle goes from picture coordinates to world to screen. S_CROWN is used because
  // its overlay is intact.
  const engine::Vector2 local = FixtureTopic::BlockCenter(FixtureTopic::Block("S_CROWN"));
  const engine::Vector3 world =
      engine::GameObject::Find("ScrollPanel")->FindChild("Image1")->transform().TransformPoint({local.x, local.y, 0.0f});
  script.Tap(engine::Camera::main()->WorldToScreenPoint(world).XY());
  runtime.Step(3);
  runtime.StepSeconds(0.45f);  // the pick's name slides into the to-find panel
  EXPECT_EQ(gc->text2Find->text, "Crown");
  EXPECT_EQ(runtime.logs().Count(engine::LogLevel::Exception), 0u);
}

TEST(GameSceneAssets, AnUnusableGameIdFallsBackToTheTopicOfTheFolder) {
  FixtureTopic topic;
  const fs::path description = topic.contentDir() / "topics" / "Teeth" / TopicContent::kFileName;
  std::string text = engine::ReadWholeFile(description).bytes;
  // 4294967301 is 2^32 + 5, so cutting it to 32 bits would give a plausible 5. If the fixture's
  // text no longer holds the searched field, find() returns npos and replace() throws.
  text.replace(text.find("\"gameID\": 22"), std::string("\"gameID\": 22").size(), "\"gameID\": 4294967301");
  // The temporary stream closes at the end of this statement, so the load below reads the complete
  // file.
  std::ofstream(description, std::ios::binary | std::ios::trunc) << text;
  engine::TestRuntime runtime{{topic.contentDir()}};
  const auto assets = GameSceneAssets::Load(description.parent_path(), nullptr);
  EXPECT_EQ(assets->topic.gameID, TEETH) << "the folder's topic, not the 5 that 4294967301 wraps to";
  EXPECT_EQ(runtime.logs().Messages(engine::LogLevel::Error),
            std::vector<std::string>{"Topic Teeth: topic.json: gameID: not a topic number from 0 to 22; 22 is used instead"});
}

}  // namespace
}  // namespace quorvex
