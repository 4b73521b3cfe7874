/*
 * Adds rectangles to a MaskRegion one at a time and checks the resulting pieces as a set. How the
 * region cuts them is left open: only their total area, their lack of overlap and the points they
 * cover count.
 */
#include "engine/sdl/MaskRegion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::sdl {
namespace {

float Area(const Rect& rect) { return rect.width * rect.height; }

bool Overlap(const Rect& a, const Rect& b) {
  // Strict comparisons let pieces share an edge: x 0 to 10 and x 10 to 20 do not overlap.
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

struct RegionCase {
  std::string name;
  std::vector<Rect> rects;
  float unionArea;
  std::vector<Vector2> inside;
  std::vector<Vector2> outside;
};

class MaskRegionTest : public ::testing::TestWithParam<RegionCase> {};

TEST_P(MaskRegionTest, PiecesCoverTheUnionOnceEach) {
  MaskRegion region;
  for (const Rect& rect : GetParam().rects) region.Add(rect);
  const auto& pieces = region.pieces();
  float area = 0.0f;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    area += Area(pieces[i]);
    for (std::size_t j = i + 1; j < pieces.size(); ++j) EXPECT_FALSE(Overlap(pieces[i], pieces[j])) << i << " " << j;
  }
  // The sum equals the union's area only if nothing is covered twice, so this check relies on the
  // overlap test above; alone, a double cover could hide a gap.
  EXPECT_FLOAT_EQ(area, GetParam().unionArea);
  auto covered = [&](Vector2 p) {
    for (const Rect& piece : pieces) {
      if (piece.Contains(p)) return true;
    }
    return false;
  };
  for (Vector2 p : GetParam().inside) EXPECT_TRUE(covered(p)) << p.x << ", " << p.y;
  for (Vector2 p : GetParam().outside) EXPECT_FALSE(covered(p)) << p.x << ", " << p.y;
}

// Shared parts count once: "Overlapping" is 100 + 100 - 25 = 175 and "Cross" 48 + 48 - 16 = 80.
INSTANTIATE_TEST_SUITE_P(
    Cases, MaskRegionTest,
    ::testing::Values(
        RegionCase{"One", {{0, 0, 10, 10}}, 100, {{5, 5}}, {{15, 5}}},
        RegionCase{"Apart", {{0, 0, 10, 10}, {20, 0, 10, 10}}, 200, {{5, 5}, {25, 5}}, {{15, 5}}},
        RegionCase{"Overlapping", {{0, 0, 10, 10}, {5, 5, 10, 10}}, 175, {{2, 2}, {7, 7}, {12, 12}}, {{12, 2}}},
        RegionCase{"Contained", {{0, 0, 10, 10}, {2, 2, 3, 3}}, 100, {{3, 3}}, {}},
        RegionCase{"Containing", {{2, 2, 3, 3}, {0, 0, 10, 10}}, 100, {{1, 1}, {3, 3}, {9, 9}}, {}},
        RegionCase{"Cross", {{0, 4, 12, 4}, {4, 0, 4, 12}}, 80, {{1, 5}, {5, 1}, {5, 11}}, {{1, 1}, {11, 11}}},
        RegionCase{"EmptyAddsNothing", {{0, 0, 0, 10}, {0, 0, 10, -5}}, 0, {}, {{0, 0}}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace engine::sdl
