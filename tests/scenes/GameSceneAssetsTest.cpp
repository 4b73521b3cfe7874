#include "FixtureTopic.h"

#include "engine/core/GameObject.h"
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

// The fixture topic with three of its pictures broken: a folder, a named
// pipe and junk that starts like a PNG in their places.
class BrokenPictures : public testing::Test {
 protected:
  BrokenPictures() {
    fs::remove(folder / "keys-front-2.png");
    fs::create_directory(folder / "keys-front-2.png");
    fs::remove(folder / "back.png");
    pipe = std::make_unique<engine::NamedPipe>(folder / "back.png");
    std::ofstream(folder / "S_GUM.png", std::ios::binary) << std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xff\xff\xff\xff\xff", 22);
  }

  std::vector<std::string> Errors() { return runtime.logs().Messages(engine::LogLevel::Error); }
  bool OneErrorNames(const std::string& file, const std::string& problem) {
    int found = 0;
    for (const std::string& error : Errors()) {
      if (error.find((folder / file).string()) != std::string::npos && error.find(problem) != std::string::npos) ++found;
    }
    return found == 1;
  }

  FixtureTopic topic;
  fs::path folder = topic.contentDir() / "topics" / "Teeth";
  std::unique_ptr<engine::NamedPipe> pipe;
  engine::TestRuntime runtime{{topic.contentDir()}};
};

TEST_F(BrokenPictures, EachIsOneErrorNamingTheFileAndTheRestLoads) {
  std::shared_ptr<GameSceneAssets> assets;
  EXPECT_TRUE(pipe->FinishesWithin(std::chrono::seconds(5), [&] { assets = GameSceneAssets::Load(folder, nullptr); }))
      << "the load waited for a writer to the pipe";
  ASSERT_NE(assets, nullptr);
  EXPECT_EQ(assets->keysFront2, nullptr);
  ASSERT_EQ(assets->backPictures.size(), 1u);
  EXPECT_EQ(assets->backPictures[0], nullptr);
  EXPECT_EQ(assets->overlays.at("S_GUM.png"), nullptr);
  EXPECT_NE(assets->keysFront1, nullptr);
  EXPECT_NE(assets->frontPictures.at(0), nullptr);
  EXPECT_NE(assets->overlays.at("S_CROWN.png"), nullptr);

  EXPECT_EQ(Errors().size(), 3u);
  EXPECT_TRUE(OneErrorNames("keys-front-2.png", "is a folder"));
  EXPECT_TRUE(OneErrorNames("back.png", "is a named pipe"));
  EXPECT_TRUE(OneErrorNames("S_GUM.png", "damaged PNG header"));
}

TEST_F(BrokenPictures, TheSceneIsBuiltWithoutThem) {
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
  runtime.Step(10);
  EXPECT_EQ(runtime.logs().Count(engine::LogLevel::Exception), 0u);
}

}  // namespace
}  // namespace quorvex
