#include "LayoutTestSupport.h"

#include "engine/ui/Image.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/world/Sprite.h"
#include "engine/world/Texture.h"

#include <gtest/gtest.h>

#include <cmath>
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
  for (const Case& c : cases) {
    Image image;
    image.SetFillAmount(c.given);
    EXPECT_FLOAT_EQ(image.fillAmount(), c.kept) << "given " << c.given;
  }
}

float SignedArea(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
  return 0.5f * ((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                 (c.position.x - a.position.x) * (b.position.y - a.position.y));
}

float CoveredArea(const std::vector<UiVertex>& triangles) {
  float area = 0.0f;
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
    ASSERT_EQ(triangles.size(), 6u);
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
  image.fillOrigin = static_cast<int>(Image::Origin360::Bottom);

  // Eighths of a turn reach the square's corners and edge midpoints, so the
  // covered share equals the amount there.
  for (float amount : {0.125f, 0.25f, 0.5f, 0.625f, 0.875f}) {
    image.SetFillAmount(amount);
    EXPECT_NEAR(CoveredArea(ImageGeometry::Triangles(image)), amount * 200 * 100, 1e-1f) << "amount " << amount;
  }

  // A quarter from the bottom, clockwise, covers the lower-left quarter.
  image.SetFillAmount(0.25f);
  std::vector<UiVertex> quarter = ImageGeometry::Triangles(image);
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
  image.preserveAspect = true;
  ExpectNear(image.GetDrawingRect(), {-50, -50, 100, 100}, "centred square");
  RectOf(image.gameObject()).SetPivot({0, 0});
  ExpectNear(image.GetDrawingRect(), {0, 0, 100, 100}, "square at the left");
  RectOf(image.gameObject()).SetSizeDelta({100, 300});
  ExpectNear(image.GetDrawingRect(), {0, 0, 100, 100}, "square at the bottom of a tall rectangle");
}

}  // namespace
}  // namespace engine
