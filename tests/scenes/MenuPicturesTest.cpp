// The menu's pictures in the build's content folder: every topic's icon and
// every avatar the players choose from are there and decode, and the avatar
// choice of the start scene built on that folder reaches every picture
// variant that the game scene chooses by the player's avatar.
#include "catalogue/MyConstants.h"
#include "engine/services/Prefs.h"
#include "engine/services/Screen.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Button.h"
#include "players/PlayerManager.h"
#include "scenes/StartSceneAssets.h"
#include "scenes/StartSceneBuilder.h"
#include "shell/LevelManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace quorvex {
namespace {

using engine::GameObject;

const std::filesystem::path kContent = QUORVEX_CONTENT_DIR;
// The game scene's picture for each skin 1 to 9 (two skins share a picture);
// every skin comes as a girl (1) and a boy (2).
constexpr int kPictureOfSkin[] = {0, 0, 1, 1, 2, 2, 3, 3, 4};
constexpr int kVariants = 2;
constexpr int kPictureVariants = 5;

struct Avatar {
  std::string name;
  int picture;
};

std::vector<Avatar> ExpectedAvatars() {
  std::vector<Avatar> avatars;
  for (std::size_t skin = 0; skin < std::size(kPictureOfSkin); ++skin) {
    for (int variant = 1; variant <= kVariants; ++variant) {
      avatars.push_back({"Avatar_" + std::to_string(skin + 1) + "_" + std::to_string(variant), kPictureOfSkin[skin]});
    }
  }
  return avatars;
}

std::vector<std::string> Names(const std::vector<Avatar>& avatars) {
  std::vector<std::string> names;
  for (const Avatar& avatar : avatars) names.push_back(avatar.name);
  return names;
}

TEST(MenuPictures, EveryTopicIconAndEveryAvatarIsInTheContentFolder) {
  engine::TestRuntime test(engine::TestRuntimeOptions{kContent});
  const auto assets = StartSceneAssets::Load(kContent, nullptr);
  EXPECT_EQ(assets->avatarNames(), Names(ExpectedAvatars()));
  for (const std::string& avatar : assets->avatarNames()) {
    EXPECT_NE(assets->Picture(StartSceneAssets::AvatarPath(avatar), avatar), nullptr) << avatar;
  }
  for (int id = 0; id < kGameIdCount; ++id) {
    const auto gameID = static_cast<GAME_IDs>(id);
    EXPECT_NE(assets->TopicIcon(gameID), nullptr) << StartSceneAssets::TopicIconPath(gameID);
  }
  EXPECT_EQ(test.logs().Count(engine::LogLevel::Warning), 0u)
      << ::testing::PrintToString(test.logs().Messages(engine::LogLevel::Warning));
}

TEST(MenuPictures, TheAvatarChoiceReachesEveryPictureVariantOfTheGameScene) {
  LevelManager::levelChanged = false;
  engine::TestRuntime test(engine::TestRuntimeOptions{kContent});
  engine::Screen::Get().SetSize(1280, 720);
  StartSceneBuilder::Register(test.runtime().scenes());
  test.runtime().scenes().LoadScene(StartSceneBuilder::kSceneName);
  test.Step(2);
  PlayerManager& players = *GameObject::FindObjectOfType<PlayerManager>();
  GameObject& choice = *players.avatarsList;

  const std::vector<Avatar> expected = ExpectedAvatars();
  ASSERT_EQ(choice.childCount(), expected.size());
  std::set<int> numbers;
  for (std::size_t i = 0; i < choice.childCount(); ++i) {
    GameObject& avatar = choice.GetChild(i);
    SCOPED_TRACE(avatar.name);
    EXPECT_EQ(avatar.name, expected[i].name);
    // The choice's button puts the picture into the editor; saving stores its name.
    avatar.GetComponent<engine::Button>()->onClick.Invoke();
    players.UpdatePlayer();
    EXPECT_EQ(players.GetPlayerWithID(engine::Prefs::Get().GetInt(MyConstants::PP_CURRENT_PLAYER_ID))->avatar,
              avatar.name);
    EXPECT_EQ(players.GetPlayerAvatarNumber(), expected[i].picture);
    numbers.insert(players.GetPlayerAvatarNumber());
  }
  std::set<int> all;
  for (int number = 0; number < kPictureVariants; ++number) all.insert(number);
  EXPECT_EQ(numbers, all) << "every skin variant of the game's pictures is reachable";
}

}  // namespace
}  // namespace quorvex
