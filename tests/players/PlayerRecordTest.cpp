/*
 * Checks how a player's removed sections are stored per topic and handed out as a map that keeps
 * its order, without a scene or files.
 */
#include "players/Player.h"

#include <gtest/gtest.h>

namespace quorvex {
namespace {

// Lists only codes whose value is true, in the map's own order, so comparisons cover both content
// and order.
std::vector<std::string> Codes(const SectionCodeMap& map) {
  std::vector<std::string> codes;
  for (const auto& [code, on] : map) {
    if (on) codes.push_back(code);
  }
  return codes;
}

TEST(Player, GetRemovedSectionsGivesTheTopicsCodesInStoredOrder) {
  Player player;
  EXPECT_TRUE(player.GetRemovedSections(TEETH).empty());
  player.removedSections = std::vector<RemovedSection>{{TEETH, "b"}, {TONGUE, "x"}, {TEETH, "a"}};
  EXPECT_EQ(Codes(player.GetRemovedSections(TEETH)), (std::vector<std::string>{"b", "a"}));
  EXPECT_TRUE(player.GetRemovedSections(SKULL_BONES).empty());
}

TEST(Player, SaveRemovedSectionsWithNoCodesLeavesAnEmptyNotAnAbsentList) {
  Player player;
  player.SaveRemovedSections(TEETH, {});
  ASSERT_TRUE(player.removedSections.has_value());
  EXPECT_TRUE(player.removedSections->empty());
}

TEST(Player, SaveRemovedSectionsReplacesOnlyThatTopicAndAppends) {
  Player player;
  player.removedSections = std::vector<RemovedSection>{{TEETH, "t1"}, {TONGUE, "g1"}, {TEETH, "t2"}, {TONGUE, "g2"}};
  player.SaveRemovedSections(TEETH, {"n1", "n2"});
  // The other topic's entries keep their order and the new codes go to the end: t1 and t2 vanish,
  // g1 and g2 move up, n1 and n2 follow.
  EXPECT_EQ(*player.removedSections,
            (std::vector<RemovedSection>{{TONGUE, "g1"}, {TONGUE, "g2"}, {TEETH, "n1"}, {TEETH, "n2"}}));
  player.SaveRemovedSections(TEETH, {});
  EXPECT_EQ(*player.removedSections, (std::vector<RemovedSection>{{TONGUE, "g1"}, {TONGUE, "g2"}}));
}

TEST(SectionCodeMap, KeepsFirstEntryOrderWhenValuesChange) {
  SectionCodeMap map;
  map.Set("b", true);
  map.Set("a", true);
  // Switching "b" off and on again must not move it behind "c"; its place comes from its first
  // Set.
  map.Set("b", false);
  map.Set("c", true);
  map.Set("b", true);
  EXPECT_EQ(Codes(map), (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_FALSE(map.Get("missing"));
  EXPECT_FALSE(map.Contains("missing"));
}

}  // namespace
}  // namespace quorvex
