/*
 * Checks the triangles an image is drawn with and the settings that shape them: fill, aspect and
 * the border of a sliced sprite. The geometry tests ask ImageGeometry for a triangle list
 * directly, without running a frame, and judge it by covered area, bounds, texture coordinates or
 * the cuts between patches, not by vertex order. Small free functions turn the list into those
 * measures. The fixture's image is 200 x 100 around its origin, so x starts out from -100 to 100
 * and y from -50 to 50.
 */
#include "LayoutTestSupport.h"

#include "engine/ui/Image.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/world/Sprite.h"
#include "engine/world/Texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

using testsupport::ExpectNear;
using testsupport::LayoutTest;
using testsupport::RectOf;

TEST(ImageFill, AmountIsClampedToZeroToOne) {
  struct Case {
    float given;
    float kept;
  };
  const std::vector<Case> cases = {
      {-0.5f, 0.0f}, {0.0f, 0.0f}, {0.03f, 0.03f}, {0.999f, 0.999f}, {1.0f, 1.0f}, {1.5f, 1.0f},
      {std::numeric_limits<float>::infinity(), 1.0f}, {-std::numeric_limits<float>::infinity(), 0.0f},
      {std::numeric_limits<float>::quiet_NaN(), 0.0f},
  };
  // Infinities go to the nearer end like other values out of range. NaN needs its own rule:
  // comparisons with it are false, so std::clamp would hand it back unchanged, while here it must
  // become 0.
  for (const Case& c : cases) {
    Image image;
    image.SetFillAmount(c.given);
    EXPECT_FLOAT_EQ(image.fillAmount(), c.kept) << "given " << c.given;
  }
}

// Half the cross product of two edges: positive when a, b, c run counter-clockwise with y up,
// negative when clockwise, and 0 when they lie on one line.
float SignedArea(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
  return 0.5f * ((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                 (c.position.x - a.position.x) * (b.position.y - a.position.y));
}

float CoveredArea(const std::vector<UiVertex>& triangles) {
  float area = 0.0f;
  // Absolute areas make the sum independent of winding, but overlapping triangles count twice and
  // push the total up. An incomplete triple at the end is not read, and an empty list gives 0.
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    area += std::fabs(SignedArea(triangles[i], triangles[i + 1], triangles[i + 2]));
  }
  return area;
}

bool HasVertexAt(const std::vector<UiVertex>& triangles, Vector2 position) {
  for (const UiVertex& v : triangles) {
    if (std::fabs(v.position.x - position.x) < 1e-3f && std::fabs(v.position.y - position.y) < 1e-3f) return true;
  }
  return false;
}

class ImageGeometryTest : public LayoutTest {
 protected:
  // A 200 x 100 image centred on its origin.
  Image& MakeImage() {
    GameObject& object = MakeRect("image");
    RectOf(object).SetSizeDelta({200, 100});
    return object.AddComponent<Image>();
  }
};

TEST_F(ImageGeometryTest, LinearFillsKeepTheFilledPart) {
  struct Case {
    std::string name;
    Image::FillMethod method;
    int origin;
    Rect expectedBounds;
    Rect expectedUv;
  };
  // Rectangles are given as x, y, width and height. A quarter from the right keeps 200 * 0.25 = 50
  // units, so x starts at 100 - 50 = 50 and u at 0.75: the texture is cut off, not squeezed into
  // the filled part.
  const std::vector<Case> cases = {
      {"from the left", Image::FillMethod::Horizontal, 0, {-100, -50, 50, 100}, {0, 0, 0.25f, 1}},
      {"from the right", Image::FillMethod::Horizontal, 1, {50, -50, 50, 100}, {0.75f, 0, 0.25f, 1}},
      {"from the bottom", Image::FillMethod::Vertical, 0, {-100, -50, 200, 25}, {0, 0, 1, 0.25f}},
      {"from the top", Image::FillMethod::Vertical, 1, {-100, 25, 200, 25}, {0, 0.75f, 1, 0.25f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Image& image = MakeImage();
    image.type = Image::Type::Filled;
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.SetFillAmount(0.25f);
    const std::vector<UiVertex> triangles = ImageGeometry::Triangles(image);
    // One quad of two triangles. This has to be an ASSERT, as the next line reads element 0 and
    // needs a list that is not empty.
    ASSERT_EQ(triangles.size(), 6u);
    // The bounds start at the first vertex, not at zero; otherwise the fill from the right, 50 to
    // 100, would come out as 0 to 100.
    Vector2 min = triangles[0].position, max = min, uvMin = triangles[0].uv, uvMax = uvMin;
    for (const UiVertex& v : triangles) {
      min = {std::fmin(min.x, v.position.x), std::fmin(min.y, v.position.y)};
      max = {std::fmax(max.x, v.position.x), std::fmax(max.y, v.position.y)};
      uvMin = {std::fmin(uvMin.x, v.uv.x), std::fmin(uvMin.y, v.uv.y)};
      uvMax = {std::fmax(uvMax.x, v.uv.x), std::fmax(uvMax.y, v.uv.y)};
    }
    ExpectNear(Rect::MinMax(min.x, min.y, max.x, max.y), c.expectedBounds, "bounds");
    ExpectNear(Rect::MinMax(uvMin.x, uvMin.y, uvMax.x, uvMax.y), c.expectedUv, "uv");
    EXPECT_NEAR(CoveredArea(triangles), 0.25f * 200 * 100, 1e-2f);
  }
}

TEST_F(ImageGeometryTest, RadialFillSweepsFromItsOrigin) {
  Image& image = MakeImage();
  image.type = Image::Type::Filled;
  image.fillMethod = Image::FillMethod::Radial360;
  // The origin is a plain int shared by the fill methods, so the enum value needs a cast. The
  // linear fills above use 0 and 1.
  image.fillOrigin = static_cast<int>(Image::Origin360::Bottom);

  // Eighths of a turn reach the square's corners and edge midpoints, so the
  // covered share equals the amount there.
  for (float amount : {0.125f, 0.25f, 0.5f, 0.625f, 0.875f}) {
    // At 0.125 the sweep goes from the bottom midpoint to a corner and covers a triangle of 100 *
    // 50 / 2 = 2500, which is 0.125 * 20000.
    image.SetFillAmount(amount);
    EXPECT_NEAR(CoveredArea(ImageGeometry::Triangles(image)), amount * 200 * 100, 1e-1f) << "amount " << amount;
  }

  // A quarter from the bottom, clockwise, covers the lower-left quarter.
  image.SetFillAmount(0.25f);
  std::vector<UiVertex> quarter = ImageGeometry::Triangles(image);
  // Area alone cannot tell the direction, since a quarter covers 5000 either way. The corners
  // reached show which side was swept.
  EXPECT_TRUE(HasVertexAt(quarter, {-100, -50}));
  EXPECT_TRUE(HasVertexAt(quarter, {-100, 0}));
  EXPECT_FALSE(HasVertexAt(quarter, {100, -50}));

  // Counter-clockwise it covers the lower-right quarter.
  image.fillClockwise = false;
  quarter = ImageGeometry::Triangles(image);
  EXPECT_TRUE(HasVertexAt(quarter, {100, -50}));
  EXPECT_TRUE(HasVertexAt(quarter, {100, 0}));
  EXPECT_FALSE(HasVertexAt(quarter, {-100, -50}));
}

TEST_F(ImageGeometryTest, EmptyFullAndSimpleImages) {
  Image& image = MakeImage();
  image.type = Image::Type::Filled;
  image.SetFillAmount(0.0f);
  // A fill of 0 gives no triangles at all, rather than triangles without area.
  EXPECT_TRUE(ImageGeometry::Triangles(image).empty());
  image.SetFillAmount(1.0f);
  EXPECT_NEAR(CoveredArea(ImageGeometry::Triangles(image)), 200 * 100, 1e-2f);
  image.type = Image::Type::Simple;
  image.SetFillAmount(0.1f);
  EXPECT_NEAR(CoveredArea(ImageGeometry::Triangles(image)), 200 * 100, 1e-2f) << "a simple image ignores the fill";
}

TEST_F(ImageGeometryTest, PreserveAspectFitsTheSpriteByThePivot) {
  Image& image = MakeImage();
  image.sprite = Sprite::Create(std::make_shared<Texture>(50, 50));
  ExpectNear(image.GetDrawingRect(), {-100, -50, 200, 100}, "stretched");
  // The tighter side sets the scale: the smaller of 200 / 50 and 100 / 50 is 2, so the square is
  // 100 wide. The pivot divides the 100 units left over, and at 0.5 there are 50 on each side.
  image.preserveAspect = true;
  ExpectNear(image.GetDrawingRect(), {-50, -50, 100, 100}, "centred square");
  // The rectangle's coordinates are relative to the pivot, so it now runs from 0 to 200 across.
  // With the pivot at 0 the spare width all falls to the right.
  RectOf(image.gameObject()).SetPivot({0, 0});
  ExpectNear(image.GetDrawingRect(), {0, 0, 100, 100}, "square at the left");
  // Now the width is the tighter side: 100 / 50 = 2 again, and the 200 units to spare lie above
  // the square.
  RectOf(image.gameObject()).SetSizeDelta({100, 300});
  ExpectNear(image.GetDrawingRect(), {0, 0, 100, 100}, "square at the bottom of a tall rectangle");
}

// The distinct x and y values of a sliced image's vertices, in order: the cuts between its patches.
struct Cuts {
  std::vector<float> xs, ys;
};

// Edges shared by neighbouring patches count once, compared with a tolerance because the positions
// are floats. A full set of three by three patches gives four values on each axis.
Cuts CutsOf(const std::vector<UiVertex>& triangles) {
  Cuts cuts;
  auto add = [](std::vector<float>& values, float v) {
    for (float known : values) {
      if (std::fabs(known - v) < 1e-3f) return;
    }
    values.push_back(v);
  };
  for (const UiVertex& v : triangles) {
    add(cuts.xs, v.position.x);
    add(cuts.ys, v.position.y);
  }
  std::sort(cuts.xs.begin(), cuts.xs.end());
  std::sort(cuts.ys.begin(), cuts.ys.end());
  return cuts;
}

void ExpectValues(const std::vector<float>& actual, const std::vector<float>& expected, const std::string& what) {
  // A failed ASSERT leaves only this function, which keeps the loop from reading past a shorter
  // list; the calling test carries on.
  ASSERT_EQ(actual.size(), expected.size()) << what;
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3f) << what << " " << i;
}

// A 40 x 20 sprite with a border of 8 on the left and right and 4 below and above.
std::shared_ptr<Sprite> BorderedSprite(float pixelsPerUnit = 100.0f) {
  auto sprite = Sprite::Create(std::make_shared<Texture>(40, 20), {0.5f, 0.5f}, pixelsPerUnit);
  sprite->SetBorder({8, 4, 8, 4});
  return sprite;
}

TEST_F(ImageGeometryTest, SlicedImageKeepsItsCornersAndStretchesTheRest) {
  struct Case {
    std::string name;
    float pixelsPerUnit;
    float multiplier;
    std::vector<float> xs, ys;  // the cuts of the 200 x 100 image
  };
  // In these cases a border of 8 pixels takes 8 * 100 / pixelsPerUnit / multiplier canvas units: 4
  // at a density of 200, so the cut is at -96, and 16 with a multiplier of 0.5, so it is at -84.
  const std::vector<Case> cases = {
      {"a pixel per canvas unit", 100, 1, {-100, -92, 92, 100}, {-50, -46, 46, 50}},
      {"a sprite drawn at twice the density", 200, 1, {-100, -96, 96, 100}, {-50, -48, 48, 50}},
      {"a multiplier of a half doubles the border", 100, 0.5f, {-100, -84, 84, 100}, {-50, -42, 42, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Image& image = MakeImage();
    image.type = Image::Type::Sliced;
    image.sprite = BorderedSprite(c.pixelsPerUnit);
    image.pixelsPerUnitMultiplier = c.multiplier;
    const std::vector<UiVertex> triangles = ImageGeometry::Triangles(image);
    // Nine patches of two triangles each. The count alone would not show a gap, so the area is
    // compared as well.
    EXPECT_EQ(triangles.size(), 9u * 6u);
    EXPECT_NEAR(CoveredArea(triangles), 200 * 100, 1e-1f);
    const Cuts cuts = CutsOf(triangles);
    ExpectValues(cuts.xs, c.xs, "x cuts");
    ExpectValues(cuts.ys, c.ys, "y cuts");
  }
}

TEST_F(ImageGeometryTest, SlicedCornersSampleTheSpritesCorners) {
  Image& image = MakeImage();
  image.type = Image::Type::Sliced;
  image.sprite = BorderedSprite();
  // Texture coordinates follow the sprite's pixels, not the distance on the canvas. At x = -92 a
  // plainly stretched image would sample 8 / 200 = 0.04, while a sliced one samples 8 / 40 = 0.2.
  for (const UiVertex& v : ImageGeometry::Triangles(image)) {
    // The corner cut lies where the sprite's border ends: 8 of 40 pixels across, 4 of 20 up.
    if (std::fabs(v.position.x - (-92.0f)) < 1e-3f) {
      EXPECT_NEAR(v.uv.x, 0.2f, 1e-5f);
    }
    if (std::fabs(v.position.x - 92.0f) < 1e-3f) {
      EXPECT_NEAR(v.uv.x, 0.8f, 1e-5f);
    }
    if (std::fabs(v.position.y - 46.0f) < 1e-3f) {
      EXPECT_NEAR(v.uv.y, 0.8f, 1e-5f);
    }
    if (std::fabs(v.position.x - 100.0f) < 1e-3f) {
      EXPECT_NEAR(v.uv.x, 1.0f, 1e-5f);
    }
  }
}

TEST_F(ImageGeometryTest, SlicedBorderShrinksEvenlyWhenTheImageIsTooSmall) {
  Image& image = MakeImage();
  image.type = Image::Type::Sliced;
  auto sprite = Sprite::Create(std::make_shared<Texture>(64, 64));
  sprite->SetBorder({32, 32, 32, 32});  // a circle: a pill at any size
  image.sprite = sprite;
  // Borders of 32 + 32 = 64 do not fit a height of 40. The factor 40 / 64 = 0.625 applies to both
  // axes, though the width alone would have room, and gives 32 * 0.625 = 20. The lower and upper
  // cuts then meet at y = 0.
  RectOf(image.gameObject()).SetSizeDelta({200, 40});
  const Cuts cuts = CutsOf(ImageGeometry::Triangles(image));
  // Both axes shrink to 20, so the ends stay half circles instead of flattening.
  ExpectValues(cuts.xs, {-100, -80, 80, 100}, "x cuts");
  ExpectValues(cuts.ys, {-20, 0, 20}, "y cuts (no centre row left)");
  EXPECT_NEAR(CoveredArea(ImageGeometry::Triangles(image)), 200 * 40, 1e-1f);
}

TEST_F(ImageGeometryTest, SlicedImageWithoutABorderDrawsWhole) {
  Image& image = MakeImage();
  image.type = Image::Type::Sliced;
  // This sprite is given no border, so slicing falls back to one quad.
  image.sprite = Sprite::Create(std::make_shared<Texture>(50, 50));
  image.preserveAspect = true;
  const std::vector<UiVertex> triangles = ImageGeometry::Triangles(image);
  EXPECT_EQ(triangles.size(), 6u);
  EXPECT_NEAR(CoveredArea(triangles), 100 * 100, 1e-2f) << "drawn as a simple image, aspect kept";
  // The aspect setting is still on, but without a sprite there is no ratio to keep.
  image.sprite = nullptr;
  EXPECT_NEAR(CoveredArea(ImageGeometry::Triangles(image)), 200 * 100, 1e-2f) << "no sprite: the whole rectangle";
}

TEST(SpriteBorder, RejectsSidesThatDoNotFit) {
  auto sprite = Sprite::Create(std::make_shared<Texture>(40, 20));
  // The first and third sides share the width, the second and fourth the height. Each side below
  // may fit alone, but 21 + 20 = 41 exceeds 40 and 10 + 11 = 21 exceeds 20. NaN is refused too.
  EXPECT_THROW(sprite->SetBorder({-1, 0, 0, 0}), std::invalid_argument);
  EXPECT_THROW(sprite->SetBorder({21, 0, 20, 0}), std::invalid_argument);
  EXPECT_THROW(sprite->SetBorder({0, 10, 0, 11}), std::invalid_argument);
  EXPECT_THROW(sprite->SetBorder({std::numeric_limits<float>::quiet_NaN(), 0, 0, 0}), std::invalid_argument);
  EXPECT_TRUE(sprite->border().IsZero()) << "a refused border leaves none";
  // Sides that add up to exactly the texture's size are accepted, even though no middle is left.
  sprite->SetBorder({20, 10, 20, 10});
  EXPECT_EQ(sprite->border(), (SpriteBorder{20, 10, 20, 10}));
}

}  // namespace
}  // namespace engine
