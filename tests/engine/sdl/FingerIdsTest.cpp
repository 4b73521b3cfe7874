/*
 * Checks that a finger gets a small id when it goes down, keeps it while down and gives it up for
 * reuse afterwards.
 */
#include "engine/sdl/FingerIds.h"

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

constexpr std::int64_t kFirst = 9001, kSecond = 4242, kThird = 77;

TEST(FingerIds, EachFingerDownGetsTheLowestFreeId) {
  FingerIds ids;
  EXPECT_EQ(ids.Down(kFirst), 0);
  EXPECT_EQ(ids.Down(kSecond), 1);
  EXPECT_EQ(ids.Find(kFirst), 0);
  // Up returns the id it releases, so the caller still learns which one ended.
  EXPECT_EQ(ids.Up(kFirst), 0);
  EXPECT_EQ(ids.Find(kFirst), std::nullopt);
  EXPECT_EQ(ids.Down(kThird), 0);  // the freed id comes back
  EXPECT_EQ(ids.Find(kSecond), 1);
}

TEST(FingerIds, UnknownFingersHaveNoId) {
  FingerIds ids;
  EXPECT_EQ(ids.Find(kFirst), std::nullopt);
  EXPECT_EQ(ids.Up(kFirst), std::nullopt);
  EXPECT_EQ(ids.Down(kFirst), 0);
  EXPECT_EQ(ids.Down(kFirst), 0);  // a repeated down keeps its id
}

}  // namespace
}  // namespace engine::sdl
