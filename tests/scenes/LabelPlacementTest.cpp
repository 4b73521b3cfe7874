/*
 * Tests how labels are arranged around a picture, and the plane geometry that work rests on.
 * Generators build repeatable sets of points and label sizes, and FieldOf supplies the field they
 * are placed in. The arrangement is then judged by rules rather than by exact positions:
 * ExpectClear rebuilds the pills from the returned centres and checks spacing, bounds and leaders.
 * Single tests add what those rules leave open, such as side, order and points outside the field.
 * ExpectClear itself uses the geometry helpers, so when their tests fail too, look at those first.
 */
#include "scenes/LabelPlacement.h"

#include "scenes/LabelPlacementGeometry.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace quorvex {
namespace {

using engine::Rect;
using engine::Vector2;
namespace geo = labelgeometry;

constexpr Rect kBounds{0.0f, 0.0f, 800.0f, 600.0f};
constexpr Vector2 kPill{80.0f, 20.0f};
// Slack for the grid the stacks are placed on.
constexpr float kSlack = 0.05f;

// All tests share these spacings, and only the bounds and the picture vary. Several generators are
// sized to crowd a field with this gap, so changing it can change which kind of arrangement a case
// gets.
LabelField FieldOf(Rect bounds, std::optional<Rect> picture) {
  LabelField field;
  field.bounds = bounds;
  field.picture = picture;
  field.gap = 4.0f;
  field.clearance = 8.0f;
  field.stackStep = 2.0f;
  field.searchStep = 10.0f;
  return field;
}

// What every arrangement keeps: pills inside the bounds and apart by the gap;
// each label either on its own point or joined to it by a leader that starts
// on its own pill's edge; when asked, no two leaders crossing and no leader under another pill.
void ExpectClear(const std::vector<LabelBox>& labels, const LabelField& field, const LabelArrangement& arrangement,
                 bool uncrossed) {
  // The loops below index both lists together, so unequal sizes must stop here. The assertion
  // leaves only this helper; the calling test goes on.
  ASSERT_EQ(arrangement.labels.size(), labels.size());
  std::vector<Rect> pills;
  // An arrangement gives centres only, so each pill's rectangle is rebuilt from the size that was
  // asked for. Result i belongs to label i.
  for (std::size_t i = 0; i < labels.size(); ++i) pills.push_back(geo::Centred(arrangement.labels[i].centre, labels[i].size));
  for (std::size_t i = 0; i < labels.size(); ++i) {
    EXPECT_TRUE(geo::Within(pills[i], field.bounds, kSlack)) << "pill " << i << " leaves the bounds";
    for (std::size_t j = i + 1; j < labels.size(); ++j) {
      // The slack is taken off the gap, 4 - 0.05 = 3.95, so that pills standing exactly 4 apart do
      // not fail through rounding.
      EXPECT_FALSE(geo::Overlap(pills[i], pills[j], field.gap - kSlack)) << "pills " << i << " and " << j << " overlap";
    }
    const std::optional<Vector2>& start = arrangement.labels[i].leaderStart;
    if (!start) {
      EXPECT_TRUE(geo::Holds(pills[i], labels[i].point)) << "label " << i << " has no leader and is off its point";
      continue;
    }
    // The nearest point of a box to a point inside it is that point itself, so this check alone
    // would accept a start in the middle of the pill. The next one also asks that the start lie on
    // one of the four sides.
    const Vector2 onEdge = geo::NearestPointOf(pills[i], *start);
    EXPECT_LT((onEdge - *start).Magnitude(), kSlack) << "leader " << i << " does not start on its own pill";
    const bool onBoundary = std::fabs(start->x - pills[i].xMin()) < kSlack || std::fabs(start->x - pills[i].xMax()) < kSlack ||
                            std::fabs(start->y - pills[i].yMin()) < kSlack || std::fabs(start->y - pills[i].yMax()) < kSlack;
    EXPECT_TRUE(onBoundary) << "leader " << i << " starts inside its pill, not on its edge";
    if (!uncrossed) continue;
    for (std::size_t j = 0; j < labels.size(); ++j) {
      if (j == i) continue;
      // The other pill is shrunk by the slack, so a leader that merely grazes its edge is not
      // counted as passing under it.
      EXPECT_FALSE(geo::SegmentMeetsBox(*start, labels[i].point, geo::Grown(pills[j], -kSlack)))
          << "leader " << i << " passes under pill " << j;
      const std::optional<Vector2>& other = arrangement.labels[j].leaderStart;
      // Crossing is mutual, so each pair is looked at once. The pill check above is not, and runs
      // for both orders.
      if (j > i && other) {
        EXPECT_FALSE(geo::SegmentsCross(*start, labels[i].point, *other, labels[j].point))
            << "leaders " << i << " and " << j << " cross";
      }
    }
  }
}

// Points spread over a tall figure in the middle of the field, as a skeleton's are.
std::vector<LabelBox> TallFigure(int count, float width) {
  std::vector<LabelBox> labels;
  for (int i = 0; i < count; ++i) {
    // The half step keeps points off both ends of the range: with 24 labels the first has t = 0.5
    // / 24, about 0.021, and a height of about 50.8.
    const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
    // Zigzag across the figure so that the points' order by height differs from their order across.
    const float x = 400.0f + (i % 3 - 1) * 60.0f + (i % 2 == 0 ? 15.0f : -15.0f);
    // The remainder varies the widths by 0 to 49 in a fixed pattern, so every run sees the same
    // labels: with width 90, label 1 is 127 wide.
    labels.push_back({{x, 40.0f + t * 520.0f}, {width + static_cast<float>((i * 37) % 50), 20.0f}});
  }
  return labels;
}

// Points along a wide band across the middle, as the teeth arch's are.
std::vector<LabelBox> WideBand(int count) {
  std::vector<LabelBox> labels;
  for (int i = 0; i < count; ++i) {
    const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
    // The heights cycle through 282, 294, 306 and 318, so the band is 36 high at most while its
    // points spread over nearly the whole width.
    labels.push_back({{60.0f + t * 680.0f, 300.0f + ((i % 4) - 1.5f) * 12.0f}, {60.0f + static_cast<float>((i * 13) % 30), 20.0f}});
  }
  return labels;
}

// Long names on points spread over a picture that fills the field, with room
// between the points of each height.
std::vector<LabelBox> SpreadOverThePicture() {
  std::vector<LabelBox> labels;
  for (int i = 0; i < 24; ++i) {
    // As 7 and 12 share no factor, any twelve labels in a row get twelve different x values from
    // 60 to 720. Labels 12 apart share an x but lie 264 apart in height.
    const float x = 60.0f + static_cast<float>((i * 7) % 12) * 60.0f;
    const float y = 40.0f + static_cast<float>(i) * 22.0f;
    labels.push_back({{x, y}, {260.0f + static_cast<float>((i * 29) % 60), 20.0f}});
  }
  return labels;
}

// More labels than two columns or two rows could hold, on points all over a
// picture that fills the field.
std::vector<LabelBox> FilledField() {
  std::vector<LabelBox> labels;
  // With pills 20 high and a gap of 4, a column 600 high holds at most 25, so two hold 50 of these
  // 56. Rows hold fewer still: at 90 wide or more, 8 fit across 800, or 16 in two rows.
  for (int i = 0; i < 56; ++i) {
    const float x = 50.0f + static_cast<float>(i % 8) * 100.0f;
    const float y = 40.0f + static_cast<float>(i / 8) * 80.0f + static_cast<float>(i % 3) * 10.0f;
    labels.push_back({{x, y}, {90.0f + static_cast<float>((i * 7) % 20), 20.0f}});
  }
  return labels;
}

// One row of the table below. The kind is the arrangement expected; an empty picture means the
// field is given none.
struct ArrangementCase {
  std::string what;
  std::vector<LabelBox> labels;
  std::optional<Rect> picture;
  LabelArrangementKind kind;
};

// GoogleTest finds this by its argument type and prints the case's description instead of the raw
// bytes of the struct.
void PrintTo(const ArrangementCase& c, std::ostream* out) { *out << c.what; }

class LabelArrangementCases : public testing::TestWithParam<ArrangementCase> {};

TEST_P(LabelArrangementCases, KeepsPillsApartInsideTheFieldEachJoinedToItsOwnPointWithoutCrossings) {
  const ArrangementCase& c = GetParam();
  const LabelField field = FieldOf(kBounds, c.picture);
  const LabelArrangement arrangement = ArrangeLabels(c.labels, field);
  // The kind is checked apart from the rules, since an arrangement of another kind could keep them
  // all and still be the wrong choice.
  EXPECT_EQ(arrangement.kind, c.kind);
  ExpectClear(c.labels, field, arrangement, true);
}

TEST(LabelArrangement, WithNoRoomBesideThePictureLabelsStandNearTheirPointsStillApartAndInside) {
  const std::vector<LabelBox> labels = FilledField();
  const LabelField field = FieldOf(kBounds, kBounds);
  const LabelArrangement arrangement = ArrangeLabels(labels, field);
  EXPECT_EQ(arrangement.kind, LabelArrangementKind::NearPoints);
  // Near their points, leaders may cross where nothing better is free.
  ExpectClear(labels, field, arrangement, false);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LabelArrangementCases,
    testing::Values(
        ArrangementCase{"a label with room sits on its point", {{{400, 300}, kPill}}, std::nullopt, LabelArrangementKind::OnPoints},
        ArrangementCase{"labels far apart sit on their points",
                        {{{200, 300}, kPill}, {{600, 300}, kPill}, {{400, 100}, kPill}},
                        Rect{150, 50, 500, 500},
                        LabelArrangementKind::OnPoints},
        ArrangementCase{"two labels of one point stand beside the picture",
                        {{{400, 300}, kPill}, {{400, 300}, kPill}},
                        Rect{300, 100, 200, 400},
                        LabelArrangementKind::Columns},
        ArrangementCase{"a crowded tall figure takes columns",
                        TallFigure(24, 90.0f),
                        Rect{300, 20, 200, 560},
                        LabelArrangementKind::Columns},
        ArrangementCase{"a crowded tall figure without its picture takes columns",
                        TallFigure(28, 90.0f),
                        std::nullopt,
                        LabelArrangementKind::Columns},
        ArrangementCase{"a wide band too long for columns takes rows",
                        WideBand(14),
                        Rect{40, 260, 720, 80},
                        LabelArrangementKind::Rows},
        ArrangementCase{"a picture filling the field takes columns standing among its points",
                        SpreadOverThePicture(),
                        kBounds,
                        LabelArrangementKind::Columns},
        ArrangementCase{"points crowded on one side are shared out between both columns",
                        [] {
                          std::vector<LabelBox> labels;
                          // These points are 18 apart in height, less than the 24 a pill and its
                          // gap need, and all lie left of the picture's middle at 400. One column
                          // holds at most 25 pills, so some of the 30 must go to the right.
                          for (int i = 0; i < 30; ++i) labels.push_back({{360.0f, 30.0f + i * 18.0f}, kPill});
                          labels.push_back({{440.0f, 300.0f}, kPill});
                          return labels;
                        }(),
                        Rect{340, 20, 120, 560},
                        LabelArrangementKind::Columns}),
    [](const testing::TestParamInfo<ArrangementCase>& info) {
      std::string name;
      // Spaces and punctuation are not allowed in test names and become underscores, so
      // descriptions must still differ afterwards. The cast is needed because isalnum is undefined
      // for negative char values.
      for (char c : info.param.what) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST(LabelArrangement, ColumnsStandBesideThePictureLeftLabelsForLeftPoints) {
  const Rect picture{300, 20, 200, 560};
  const LabelField field = FieldOf(kBounds, picture);
  const std::vector<LabelBox> labels = TallFigure(28, 90.0f);
  const LabelArrangement arrangement = ArrangeLabels(labels, field);
  ASSERT_EQ(arrangement.kind, LabelArrangementKind::Columns);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const Rect pill = geo::Centred(arrangement.labels[i].centre, labels[i].size);
    EXPECT_TRUE(pill.xMax() <= picture.xMin() || pill.xMin() >= picture.xMax()) << "pill " << i << " covers the picture";
    // Well left of the middle means the left column, well right the right one.
    if (labels[i].point.x < 350.0f) {
      EXPECT_LT(pill.xMax(), picture.xMin() + kSlack) << i;
    } else if (labels[i].point.x > 450.0f) {
      EXPECT_GT(pill.xMin(), picture.xMax() - kSlack) << i;
    }
  }
}

TEST(LabelArrangement, AColumnIsOrderedByTheHeightsOfItsPoints) {
  const LabelField field = FieldOf(kBounds, Rect{300, 20, 200, 560});
  std::vector<LabelBox> labels;
  // All points lie left of the picture's middle at 400, so one column is expected. Each is 20
  // higher than the last, so label order is height order and neighbours can be compared by index.
  for (int i = 0; i < 12; ++i) labels.push_back({{330.0f + (i % 2) * 10.0f, 50.0f + i * 20.0f}, kPill});
  const LabelArrangement arrangement = ArrangeLabels(labels, field);
  ASSERT_EQ(arrangement.kind, LabelArrangementKind::Columns);
  for (std::size_t i = 1; i < labels.size(); ++i) {
    EXPECT_GT(arrangement.labels[i].centre.y, arrangement.labels[i - 1].centre.y) << i;
  }
}

TEST(LabelArrangement, ALabelWhosePointLiesBeyondTheShownPartStillPointsItsWay) {
  // Zoomed in: one point lies above what shows.
  const LabelField field = FieldOf(kBounds, Rect{300, -200, 200, 900});
  std::vector<LabelBox> labels = TallFigure(18, 80.0f);
  // The bounds end at a height of 600, so this point is 100 beyond them. A pill kept inside cannot
  // reach it and must have a leader.
  labels.push_back({{420, 700}, kPill});
  const LabelArrangement arrangement = ArrangeLabels(labels, field);
  const PlacedLabel& far = arrangement.labels.back();
  ASSERT_TRUE(far.leaderStart.has_value());
  const Rect pill = geo::Centred(far.centre, kPill);
  EXPECT_TRUE(geo::Within(pill, field.bounds, kSlack));
  // 300 is the middle height of the field.
  EXPECT_GT(far.centre.y, 300.0f) << "the label stands towards its point";
}

TEST(LabelArrangement, NoLabelsGiveAnEmptyArrangement) {
  EXPECT_TRUE(ArrangeLabels({}, FieldOf(kBounds, std::nullopt)).labels.empty());
}

struct CrossingCase {
  Vector2 a, b, c, d;
  bool cross;
};

TEST(LabelGeometry, SegmentsCrossOnlyInsideBoth) {
  const std::vector<CrossingCase> cases = {
      {{0, 0}, {10, 10}, {0, 10}, {10, 0}, true},   // an X
      {{0, 0}, {10, 0}, {0, 5}, {10, 5}, false},    // parallel
      {{0, 0}, {10, 10}, {10, 10}, {20, 0}, false}, // sharing an end
      {{0, 0}, {10, 0}, {5, 0}, {5, 10}, false},    // touching at an end
      {{0, 0}, {4, 4}, {6, 0}, {10, -4}, false},    // apart
  };
  for (const CrossingCase& c : cases) {
    // The first two points form one segment and the last two the other. The answer must not depend
    // on which segment is given first, so the next line swaps them.
    EXPECT_EQ(geo::SegmentsCross(c.a, c.b, c.c, c.d), c.cross) << c.a.x << "," << c.a.y << " " << c.c.x << "," << c.c.y;
    EXPECT_EQ(geo::SegmentsCross(c.c, c.d, c.a, c.b), c.cross);
  }
}

TEST(LabelGeometry, AnOutlineReachesAcrossTheHullBetweenTwoHeights) {
  // A diamond: widest at its middle height.
  const geo::Outline outline({{0, 10}, {10, 0}, {0, -10}, {-10, 0}, {1, 1}});
  // The point (1, 1) lies inside the diamond and must not affect its outline. The range takes in
  // height 0, where the diamond reaches its full 10 to each side.
  const auto [least, most] = outline.ReachBetween(-2.0f, 2.0f);
  EXPECT_FLOAT_EQ(least, -10.0f);
  EXPECT_FLOAT_EQ(most, 10.0f);
  // The diamond narrows by one unit per unit of height, to 5 at height 5 and 2 at height 8. The
  // result is the widest reach in the range, found here at its lower end.
  const auto [topLeast, topMost] = outline.ReachBetween(5.0f, 8.0f);
  EXPECT_FLOAT_EQ(topLeast, -5.0f);
  EXPECT_FLOAT_EQ(topMost, 5.0f);
  // Above the top, the top's reach.
  const auto [aboveLeast, aboveMost] = outline.ReachBetween(20.0f, 30.0f);
  EXPECT_FLOAT_EQ(aboveLeast, 0.0f);
  EXPECT_FLOAT_EQ(aboveMost, 0.0f);
}

TEST(LabelGeometry, TheNearestPointOfABoxIsThePointWhenInsideElseOnItsEdge) {
  const Rect box{10, 10, 20, 10};
  EXPECT_EQ(geo::NearestPointOf(box, {15, 12}), Vector2(15, 12));
  // The box spans 10 to 30 across and 10 to 20 in height. Here only x is moved to the box; for
  // (40, 40) below both are, which gives a corner.
  EXPECT_EQ(geo::NearestPointOf(box, {0, 15}), Vector2(10, 15));
  EXPECT_EQ(geo::NearestPointOf(box, {40, 40}), Vector2(30, 20));
}

}  // namespace
}  // namespace quorvex
