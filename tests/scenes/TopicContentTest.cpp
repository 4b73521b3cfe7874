/*
 * Checks how a topic's JSON description is turned into a TopicContent and what happens to values
 * that cannot be used. The cases start from one valid description, change a single key and parse
 * the dumped text, so an error can be traced to that key. Parse does not stop at a bad value: it
 * adds a message to the caller's list and still returns a topic, with a fallback or a gap in place
 * of the value. The table cases share one test body, and further tests cover the accent, the
 * fallback topic and the allowed limits.
 */
#include "scenes/TopicContent.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace quorvex {
namespace {

using nlohmann::json;

// A valid description that a case then breaks at one key.
json ValidTopic() {
  return json::parse(R"({
    "gameID": 22, "pixelsPerUnit": 25, "cameraSize": 5, "accent": "#2BB3A3",
    "pictures": {"front": ["front.png"]},
    "colorKeys": {"front1": "keys-front-1.png"},
    "colliders": [{"box": {"center": [0, 0], "size": [8, 6.4]}}, {"polygon": [[-1, 0], [0, 2], [1, 0]]}],
    "sections": [{"code": "S_CROWN", "front": {"overlay": "S_CROWN.png", "position": [-2.4, 1.6], "label": [-2.4, 2.6]}}]
  })");
}

TEST(TopicContent, AValidDescriptionReadsWithoutErrors) {
  std::vector<std::string> errors;
  const TopicContent topic = TopicContent::Parse(ValidTopic().dump(), errors);
  EXPECT_EQ(errors, std::vector<std::string>{});
  EXPECT_EQ(topic.gameID, TEETH);
  EXPECT_EQ(topic.pixelsPerUnit, 25.0f);
  EXPECT_EQ(topic.cameraSize, 5.0f);
  ASSERT_TRUE(topic.accent.has_value());
  // Compared as bytes, so "#2BB3A3" must give 0x2B, 0xB3 and 0xA3 with full alpha, and rounding in
  // the float colour does not matter.
  EXPECT_EQ(engine::Color32::FromColor(*topic.accent), (engine::Color32{0x2B, 0xB3, 0xA3, 255}));
  ASSERT_EQ(topic.colliders.size(), 2u);
  ASSERT_EQ(topic.sections.size(), 1u);
  EXPECT_EQ(topic.sections[0].front->position.x, -2.4f);
}

struct OutOfRangeCase {
  const char* what;
  // The place in the JSON that the case overwrites. It can lie deeper than errorKey: the bad point
  // /colliders/1/polygon/1 is reported as colliders[1].
  json::json_pointer key;
  json value;
  const char* errorKey;  // as the error names it
};

class TopicContentOutOfRange : public testing::TestWithParam<OutOfRangeCase> {};

// Each number beyond its range is one error naming its key; nothing wraps
// into range and nothing becomes infinite.
TEST_P(TopicContentOutOfRange, IsAnErrorNamingTheKey) {
  json description = ValidTopic();
  // The pointer addresses an existing value and replaces it in place, so the rest of the
  // description stays valid and exactly one error can be expected.
  description[GetParam().key] = GetParam().value;
  std::vector<std::string> errors;
  const TopicContent topic = TopicContent::Parse(description.dump(), errors, TEETH);
  // An ASSERT and not an EXPECT, because errors[0] is read next.
  ASSERT_EQ(errors.size(), 1u) << GetParam().what << ": " << testing::PrintToString(errors);
  EXPECT_TRUE(errors[0].starts_with(std::string("topic.json: ") + GetParam().errorKey + ": ")) << errors[0];

  EXPECT_EQ(topic.gameID, TEETH) << "no wrapped topic number: the valid one, or the folder's topic";
  // A finite value is not enough here: 1e-30 is finite but below the minimum, so the result must
  // also respect the lower limit.
  EXPECT_TRUE(std::isfinite(topic.pixelsPerUnit) && topic.pixelsPerUnit >= TopicContent::kMinPixelsPerUnit);
  EXPECT_TRUE(std::isfinite(topic.cameraSize));
  for (const TopicCollider& collider : topic.colliders) {
    EXPECT_TRUE(std::isfinite(collider.size.x) && std::isfinite(collider.size.y));
    for (const auto& point : collider.points) EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y));
  }
  ASSERT_EQ(topic.sections.size(), 1u);
  const auto& front = topic.sections[0].front;
  ASSERT_TRUE(front.has_value()) << "the section keeps its view";
  EXPECT_TRUE(std::isfinite(front->position.x) && std::isfinite(front->position.y));
  if (front->label) {
    EXPECT_TRUE(std::isfinite(front->label->x) && std::isfinite(front->label->y));
  }
}

TEST(TopicContent, AnUnusablePositionLeavesOutTheOverlayAndKeepsTheLabel) {
  json description = ValidTopic();
  // 1e39 is an ordinary double but lies above the largest float, about 3.4e38, so a plain
  // conversion could not hold it.
  description["sections"][0]["front"]["position"] = json::array({1e39, 0});
  std::vector<std::string> errors;
  const TopicContent topic = TopicContent::Parse(description.dump(), errors);
  ASSERT_EQ(errors.size(), 1u);
  const SectionPlacement& front = *topic.sections.at(0).front;
  EXPECT_EQ(front.overlay, "");
  ASSERT_TRUE(front.label.has_value());
  EXPECT_EQ(front.label->y, 2.6f);
  // S_CROWN.png is gone from the list: an overlay that cannot be placed is not asked for as a file
  // either.
  EXPECT_EQ(topic.Files(), (std::vector<std::string>{"front.png", "keys-front-1.png"}));
}

TEST(TopicContent, AnAccentThatIsNoColourIsAnErrorAndLeavesNone) {
  // In turn: no leading #, five digits instead of six, a Z that is no hex digit, and a number
  // where a string is needed.
  for (const json& accent : {json("2BB3A3"), json("#2BB3A"), json("#2BB3AZ"), json(0x2BB3A3)}) {
    json description = ValidTopic();
    description["accent"] = accent;
    std::vector<std::string> errors;
    const TopicContent topic = TopicContent::Parse(description.dump(), errors);
    EXPECT_FALSE(topic.accent.has_value()) << accent;
    ASSERT_EQ(errors.size(), 1u) << accent;
    EXPECT_TRUE(errors[0].starts_with("topic.json: accent: ")) << errors[0];
  }
}

TEST(TopicContent, AnUnusableGameIdGivesTheFallbackTopic) {
  json description = ValidTopic();
  description["gameID"] = 99;
  std::vector<std::string> errors;
  EXPECT_EQ(TopicContent::Parse(description.dump(), errors, HEARING_SENSE).gameID, HEARING_SENSE);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("12 is used instead"), std::string::npos) << errors[0];
  // A missing key leads to the same fallback as an unusable one. The error list still holds the
  // message from the first parse, so its size is not checked again.
  description.erase("gameID");
  EXPECT_EQ(TopicContent::Parse(description.dump(), errors, HEARING_SENSE).gameID, HEARING_SENSE);
}

// 4294967318 is 2^32 + 22, so cut to 32 bits it would become the valid topic 22; as the fallback
// is 22 too, the error count is what exposes a wrap. 18446744073709551615 is 2^64 - 1 and would
// turn into -1 as a signed number. 4e38 is just beyond the largest float.
INSTANTIATE_TEST_SUITE_P(
    Table, TopicContentOutOfRange,
    testing::Values(
        OutOfRangeCase{"a topic past the last", "/gameID"_json_pointer, 23, "gameID"},
        OutOfRangeCase{"a negative topic", "/gameID"_json_pointer, -1, "gameID"},
        OutOfRangeCase{"a topic that wraps to 22 in 32 bits", "/gameID"_json_pointer, 4294967318LL, "gameID"},
        OutOfRangeCase{"an unsigned topic beyond 64 signed bits", "/gameID"_json_pointer, 18446744073709551615ULL, "gameID"},
        OutOfRangeCase{"a topic that is no whole number", "/gameID"_json_pointer, 2.5, "gameID"},
        OutOfRangeCase{"pixels per unit beyond a float", "/pixelsPerUnit"_json_pointer, 1e39, "pixelsPerUnit"},
        OutOfRangeCase{"pixels per unit too small", "/pixelsPerUnit"_json_pointer, 1e-30, "pixelsPerUnit"},
        OutOfRangeCase{"pixels per unit too large", "/pixelsPerUnit"_json_pointer, 1e6, "pixelsPerUnit"},
        OutOfRangeCase{"a camera size beyond a float", "/cameraSize"_json_pointer, 1e300, "cameraSize"},
        OutOfRangeCase{"a camera size of nothing", "/cameraSize"_json_pointer, 0, "cameraSize"},
        OutOfRangeCase{"a position beyond a float", "/sections/0/front/position"_json_pointer, json::array({1e39, 0}),
                       "sections[0].front.position"},
        OutOfRangeCase{"a label beyond a float", "/sections/0/front/label"_json_pointer, json::array({0, -1e300}),
                       "sections[0].front.label"},
        OutOfRangeCase{"a box size beyond a float", "/colliders/0/box/size"_json_pointer, json::array({1e39, 1}),
                       "colliders[0]"},
        OutOfRangeCase{"a polygon point beyond a float", "/colliders/1/polygon/1"_json_pointer, json::array({0, 4e38}),
                       "colliders[1]"}));

TEST(TopicContent, TheLimitsOfTheRangesAreAllowed) {
  json description = ValidTopic();
  description["pixelsPerUnit"] = TopicContent::kMaxPixelsPerUnit;
  description["cameraSize"] = TopicContent::kMinCameraSize;
  description["gameID"] = 0;
  // Just inside the float range, whose end is about 3.4028e38, and tried with both signs.
  description["sections"][0]["front"]["position"] = json::array({3.4e38, -3.4e38});
  std::vector<std::string> errors;
  const TopicContent topic = TopicContent::Parse(description.dump(), errors);
  EXPECT_EQ(errors, std::vector<std::string>{});
  EXPECT_EQ(topic.pixelsPerUnit, TopicContent::kMaxPixelsPerUnit);
  EXPECT_EQ(topic.gameID, SKELETAL_SYSTEM);
  EXPECT_EQ(topic.sections[0].front->position.x, 3.4e38f);
}

}  // namespace
}  // namespace quorvex
