/*
 * Pins the catalogue's mapping from topic ids to resource names, scene names and store links.
 * Tables of cases cover single ids, and loops over the whole id range check that the functions
 * agree with each other. Scene names depend on a stored preference, so those tests create a
 * harness before they touch the preferences; resource names are checked without one. Ids are kept
 * as plain integers and cast at the call, which lets a table hold values outside the enum.
 */
#include "catalogue/BuildSettings.h"
#include "catalogue/GameData.h"
#include "catalogue/MyConstants.h"
#include "engine/services/Prefs.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

namespace quorvex {
namespace {

struct ResourceCase {
  int gameID;
  const char* resourceName;
};

class ResourceFileNameTest : public ::testing::TestWithParam<ResourceCase> {};

TEST_P(ResourceFileNameTest, GivesTheTopicsResourceName) {
  EXPECT_EQ(MyConstants::ResourceFileName(static_cast<GAME_IDs>(GetParam().gameID)), GetParam().resourceName);
}

// The last three rows use ids without a topic of their own: below zero, 23 and far beyond. They
// expect the same name as SKELETAL_SYSTEM, so an unknown id still gives a usable resource.
INSTANTIATE_TEST_SUITE_P(Catalogue, ResourceFileNameTest,
                         ::testing::Values(ResourceCase{SKELETAL_SYSTEM, "Skeletal_System"},
                                           ResourceCase{MUSCULAR_SYSTEM, "Muscular_System"},
                                           ResourceCase{REPRODUCTIVE_SYSTEM_GIRL, "Reproductive_System_Girl"},
                                           ResourceCase{SIGHT_SENSE_FRONT, "Sight_Sense_Front"},
                                           ResourceCase{NEURONS, "Neurons"},
                                           ResourceCase{TEETH, "Teeth"},
                                           ResourceCase{23, "Skeletal_System"},
                                           ResourceCase{-1, "Skeletal_System"},
                                           ResourceCase{1000, "Skeletal_System"}));

struct SceneCase {
  int gameID;
  std::optional<int> femaleSetting;  // nullopt: the key is missing
  const char* sceneName;
};

class SceneNameTest : public ::testing::TestWithParam<SceneCase> {};

TEST_P(SceneNameTest, FollowsTheGirlBoySettingForFourTopics) {
  engine::TestRuntime harness;
  // The key is written only when the case has a value, so the missing key is tested separately
  // from 0.
  if (GetParam().femaleSetting) engine::Prefs::Get().SetInt(MyConstants::PP_FEMALE_ON, *GetParam().femaleSetting);
  EXPECT_EQ(MyConstants::GetSceneName(static_cast<GAME_IDs>(GetParam().gameID)), GetParam().sceneName);
}

// Only a setting of exactly 1 picks the girl's scene; 0, 2 and a missing key give the boy's. The
// reproductive topics carry the choice in their id and are tried with the opposite setting to show
// that it has no effect. An unknown id gets the plain Skeletal_System, without a suffix, even
// though the real topic has one.
INSTANTIATE_TEST_SUITE_P(Catalogue, SceneNameTest,
                         ::testing::Values(SceneCase{NERVOUS_SYSTEM, 1, "Nervous_System_Girl"},
                                           SceneCase{NERVOUS_SYSTEM, 0, "Nervous_System_Boy"},
                                           SceneCase{NERVOUS_SYSTEM, 2, "Nervous_System_Boy"},
                                           SceneCase{NERVOUS_SYSTEM, std::nullopt, "Nervous_System_Boy"},
                                           SceneCase{SKELETAL_SYSTEM, 1, "Skeletal_System_Girl"},
                                           SceneCase{MUSCULAR_SYSTEM, 0, "Muscular_System_Boy"},
                                           SceneCase{ENDOCRINE_SYSTEM, 1, "Endocrine_System_Girl"},
                                           SceneCase{REPRODUCTIVE_SYSTEM_BOY, 1, "Reproductive_System_Boy"},
                                           SceneCase{REPRODUCTIVE_SYSTEM_GIRL, 0, "Reproductive_System_Girl"},
                                           SceneCase{CIRCULATORY_SYSTEM, 1, "Circulatory_System"},
                                           SceneCase{CIRCULATORY_SYSTEM, 0, "Circulatory_System"},
                                           SceneCase{23, 1, "Skeletal_System"},
                                           SceneCase{-1, 0, "Skeletal_System"}));

TEST(Catalogue, TwentySevenGameScenes) {
  engine::TestRuntime harness;
  // The set drops names that both passes return. The four topics that follow the setting add two
  // names each, 8 together, and the other 19 names are the same in both passes.
  std::set<std::string> names;
  for (int female : {0, 1}) {
    engine::Prefs::Get().SetInt(MyConstants::PP_FEMALE_ON, female);
    for (int id = 0; id < kGameIdCount; ++id) names.insert(MyConstants::GetSceneName(static_cast<GAME_IDs>(id)));
  }
  EXPECT_EQ(names.size(), 27u);
}

TEST(Catalogue, GameSceneNamesListWhatGetSceneNameCanGive) {
  engine::TestRuntime harness;
  // The range goes one id past each end, so the fallback name has to be listed for unknown ids as
  // well.
  for (int id = -1; id <= kGameIdCount; ++id) {
    const auto gameID = static_cast<GAME_IDs>(id);
    const std::vector<std::string> names = MyConstants::GameSceneNames(gameID);
    // Both settings are tried against the same list, which was fetched before the setting changed,
    // so the list must cover either choice.
    for (int female : {0, 1}) {
      engine::Prefs::Get().SetInt(MyConstants::PP_FEMALE_ON, female);
      EXPECT_NE(std::find(names.begin(), names.end(), MyConstants::GetSceneName(gameID)), names.end()) << id;
    }
  }
  // The loop above accepts lists with surplus names; these two exact comparisons do not, and they
  // also fix the order, girl before boy.
  EXPECT_EQ(MyConstants::GameSceneNames(NERVOUS_SYSTEM), (std::vector<std::string>{"Nervous_System_Girl", "Nervous_System_Boy"}));
  EXPECT_EQ(MyConstants::GameSceneNames(TEETH), std::vector<std::string>{"Teeth"});
}

TEST(Catalogue, StoreLinksCarryTheStoreIdsOfTheBuild) {
  // Pairs each link with the id it must contain. The links are held by pointer, so the table
  // refers to the constants themselves rather than to copies.
  const std::vector<std::pair<const std::string*, const char*>> links = {
      {&MyConstants::URL_STORE_WENDRA, BuildSettings::kStoreIdWendra},
      {&MyConstants::URL_STORE_STRIMO, BuildSettings::kStoreIdStrimo},
      {&MyConstants::URL_STORE_PELLOW, BuildSettings::kStoreIdPellow},
      {&MyConstants::URL_STORE_OMBREL, BuildSettings::kStoreIdOmbrel},
      {&MyConstants::URL_STORE_VARNIT, BuildSettings::kStoreIdVarnit},
      {&MyConstants::URL_STORE_DRAVEL, BuildSettings::kStoreIdDravel},
      {&MyConstants::URL_STORE_QUORVEX_REVIEW, BuildSettings::kStoreIdQuorvexReview},
      {&MyConstants::URL_STORE_VURNAP, BuildSettings::kStoreIdVurnap},
  };
  std::set<std::string> ids;
  for (const auto& [link, id] : links) {
    // Tested separately because the comparison below would also hold for an empty id, with a link
    // that ends after the equals sign.
    EXPECT_NE(std::string(id), "") << "every store id is set in the build settings";
    EXPECT_EQ(*link, "market://details?id=" + std::string(id)) << "each link opens its own app's page";
    ids.insert(id);
  }
  // A set keeps equal ids once, so two links with the same id would leave fewer entries than the
  // table's eight.
  EXPECT_EQ(ids.size(), links.size()) << "no two links share a store id";
  EXPECT_EQ(MyConstants::CONTACT_EMAIL, BuildSettings::kContactEmail);
  EXPECT_NE(MyConstants::CONTACT_EMAIL.find('@'), std::string::npos);
}

// The title is shared by the whole test process, so this holds only as long as no test that ran
// earlier in it has left a title set.
TEST(Catalogue, WindowTitleStartsEmpty) { EXPECT_TRUE(GameData::windowTitle.empty()); }

}  // namespace
}  // namespace quorvex
