/*
 * Draws canvas elements through the SDL backend and checks single pixels of the captured frame.
 * The tests place objects under the fixture's canvas, call Draw, which runs one frame and captures
 * it, and compare chosen points with expected colours. Element corners and checked points share
 * the same lower-left origin, so at a canvas scale of one a point can be worked out directly from
 * the rectangle's numbers. Where nothing is drawn, the camera's black background shows.
 */
#include "RenderTestSupport.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/DropShadow.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <string>

namespace engine {
namespace {

using namespace rendertest;

// An overlay canvas over the 200×100 screen, one canvas unit per pixel.
class InterfaceRenderTest : public RenderTest {
 protected:
  InterfaceRenderTest() {
    // Place casts its holder's transform to RectTransform by reference, which throws for another
    // type, so the canvas needs one too.
    canvas_ = &GameObject::CreateWith<RectTransform>("Canvas");
    canvas_->AddComponent<Canvas>();
  }

  // An object whose rectangle has its lower-left corner at `corner` in screen pixels.
  GameObject& Place(Vector2 corner, Vector2 size, GameObject* parent = nullptr) {
    GameObject& holder = parent != nullptr ? *parent : *canvas_;
    GameObject& object = GameObject::CreateWith<RectTransform>("Element", &holder);
    auto& rect = dynamic_cast<RectTransform&>(object.transform());
    // With both anchors and the pivot at the lower-left, the size delta is the full size and the
    // anchored position is the offset between the two lower-left corners.
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({0.0f, 0.0f});
    rect.SetPivot({0.0f, 0.0f});
    rect.SetSizeDelta(size);
    // Turns the screen point into an offset from the holder: a child at (30, 30) in a holder at
    // (20, 20) gets (10, 10). The holder must therefore be in its final place before its children
    // are added.
    const Vector3 holderCorner = dynamic_cast<RectTransform&>(holder.transform()).GetWorldCorners()[0];
    rect.SetAnchoredPosition(corner - holderCorner.XY());
    return object;
  }

  Image& MakeImage(Vector2 corner, Vector2 size, Color color, GameObject* parent = nullptr) {
    auto& image = Place(corner, size, parent).AddComponent<Image>();
    image.color = color;
    return image;
  }

  GameObject* canvas_ = nullptr;
};

TEST_F(InterfaceRenderTest, ImageWithoutSpriteFillsItsRectangleWithItsColour) {
  MakeImage({20, 20}, {60, 40}, {1, 0, 0, 1});
  const FrameCapture frame = Draw();
  EXPECT_PIXEL(frame, 20, 20, kRed);
  // The image covers x 20 to 80 and y 20 to 60, so this is its last pixel at the upper right; the
  // black points lie just beyond.
  EXPECT_PIXEL(frame, 79, 59, kRed);
  EXPECT_PIXEL(frame, 81, 40, kBlack);
  EXPECT_PIXEL(frame, 50, 61, kBlack);
}

TEST_F(InterfaceRenderTest, ImageSpriteIsTintedByTheImageColour) {
  // The tint multiplies each channel: yellow (1, 1, 0) times cyan (0, 1, 1) leaves only green.
  Image& image = MakeImage({0, 0}, {100, 100}, {0, 1, 1, 1});
  image.sprite = Sprite::Create(FlatTexture(4, 4, {255, 255, 0, 255}));
  EXPECT_PIXEL(Draw(), 50, 50, kGreen);
}

TEST_F(InterfaceRenderTest, FilledSpriteImageShowsTheFilledShareOfItsTexture) {
  constexpr int kTextureWidth = 100, kTextureHeight = 10;
  auto texture = std::make_shared<Texture>(kTextureWidth, kTextureHeight, "halves");
  for (int y = 0; y < kTextureHeight; ++y) {
    for (int x = 0; x < kTextureWidth; ++x) texture->SetPixel32(x, y, x < kTextureWidth / 2 ? kRed : kBlue);
  }
  // Point filtering keeps the border between the halves sharp instead of blending red into blue.
  texture->filterMode = FilterMode::Point;
  Image& image = MakeImage({0, 0}, {200, 100}, {1, 1, 1, 1});
  image.sprite = Sprite::Create(texture);
  image.type = Image::Type::Filled;
  image.fillMethod = Image::FillMethod::Horizontal;
  // The texture is stretched to twice its width, so blue starts at x = 100, and the fill ends at
  // 0.75 * 200 = 150. That leaves 120 and 140 blue and 170 black.
  image.SetFillAmount(0.75f);
  const FrameCapture frame = Draw();
  EXPECT_PIXEL(frame, 50, 50, kRed);
  EXPECT_PIXEL(frame, 120, 50, kBlue);
  EXPECT_PIXEL(frame, 140, 90, kBlue);
  EXPECT_PIXEL(frame, 170, 50, kBlack);
}

TEST_F(InterfaceRenderTest, InterfaceDrawsOverTheWorld) {
  // The sprite covers x 80 to 120 and the image x 90 to 110, so x = 100 lies in both and 85 in the
  // sprite alone.
  MakeSprite(FlatTexture(40, 40, kRed), {0.0f, 0.0f});
  MakeImage({90, 40}, {20, 20}, {0, 0, 1, 1});
  const FrameCapture frame = Draw();
  EXPECT_PIXEL(frame, 100, 50, kBlue);
  EXPECT_PIXEL(frame, 85, 50, kRed);
}

struct FillCase {
  std::string name;
  Image::FillMethod method;
  // The side it stands for depends on the method: in the cases below, 1 is the right for
  // Horizontal but the top for Vertical, and 2 is the top for Radial360.
  int origin;
  float amount;
  // Screen points inside the 100×100 image at (50, 0): which show the fill.
  std::vector<Vector2> filled;
  std::vector<Vector2> empty;
};

// InterfaceRenderTest already derives from ::testing::Test, so only the parameter interface is
// added; TestWithParam would bring in a second Test base.
class ImageFillRenderTest : public InterfaceRenderTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ImageFillRenderTest, OnlyTheFilledShareIsDrawn) {
  const FillCase& c = GetParam();
  Image& image = MakeImage({50, 0}, {100, 100}, {1, 1, 1, 1});
  // No sprite is set, so the fill has to cut the plain white rectangle.
  image.type = Image::Type::Filled;
  image.fillMethod = c.method;
  image.fillOrigin = c.origin;
  image.SetFillAmount(c.amount);
  const FrameCapture frame = Draw();
  for (const Vector2& point : c.filled) EXPECT_PIXEL(frame, int(point.x), int(point.y), kWhite);
  for (const Vector2& point : c.empty) EXPECT_PIXEL(frame, int(point.x), int(point.y), kBlack);
}

// The image spans x 50 to 150 and y 0 to 100. Half from the left ends at x = 100, a quarter from
// the right starts at 125 and a quarter from the top at y = 75. The radial quarter is the upper
// right one around the centre (100, 50).
INSTANTIATE_TEST_SUITE_P(
    Fills, ImageFillRenderTest,
    ::testing::Values(
        FillCase{"HalfFromTheLeft", Image::FillMethod::Horizontal, 0, 0.5f, {{55, 50}, {95, 50}}, {{105, 50}, {145, 50}}},
        FillCase{"QuarterFromTheRight", Image::FillMethod::Horizontal, 1, 0.25f, {{145, 50}}, {{120, 50}, {60, 50}}},
        FillCase{"QuarterFromTheTop", Image::FillMethod::Vertical, 1, 0.25f, {{100, 90}}, {{100, 70}, {100, 10}}},
        FillCase{"RadialQuarterClockwiseFromTheTop", Image::FillMethod::Radial360, 2, 0.25f,
                 {{125, 75}}, {{75, 75}, {75, 25}, {125, 25}}},
        FillCase{"NothingFilled", Image::FillMethod::Horizontal, 0, 0.0f, {}, {{55, 50}, {145, 50}}}),
    [](const auto& info) { return info.param.name; });

TEST_F(InterfaceRenderTest, RectMaskClipsWhatLiesBelowIt) {
  GameObject& mask = Place({50, 25}, {50, 50});
  mask.AddComponent<RectMask2D>();
  // The mask covers x 50 to 100, and the image runs from 25 to 175. Points 40 and 110 are thus
  // inside the image and black only through clipping.
  MakeImage({25, 25}, {150, 50}, {0, 1, 0, 1}, &mask);
  const FrameCapture frame = Draw();
  EXPECT_PIXEL(frame, 75, 50, kGreen);
  EXPECT_PIXEL(frame, 51, 26, kGreen);
  EXPECT_PIXEL(frame, 40, 50, kBlack);
  EXPECT_PIXEL(frame, 110, 50, kBlack);
}

TEST_F(InterfaceRenderTest, NestedRectMasksClipToWhatBothCover) {
  GameObject& outer = Place({0, 0}, {120, 100});
  outer.AddComponent<RectMask2D>();
  GameObject& inner = Place({80, 0}, {120, 100}, &outer);
  inner.AddComponent<RectMask2D>();
  // The masks share x 80 to 120. The image covers the whole screen, so 60, inside the outer mask
  // only, and 150, inside the inner one only, show that neither mask is enough alone.
  MakeImage({0, 0}, {200, 100}, {0, 0, 1, 1}, &inner);
  const FrameCapture frame = Draw();
  EXPECT_PIXEL(frame, 100, 50, kBlue);
  EXPECT_PIXEL(frame, 60, 50, kBlack);
  EXPECT_PIXEL(frame, 150, 50, kBlack);
}

TEST_F(InterfaceRenderTest, ScrollViewShowsItsContentOnlyInsideTheViewport) {
  GameObject& view = Place({20, 20}, {160, 60});
  view.AddComponent<Image>().color = {0.2f, 0.2f, 0.2f, 1};  // outside the viewport: not clipped by it
  GameObject& viewport = Place({30, 30}, {140, 40}, &view);
  GameObject& content = Place({30, 0}, {140, 100}, &viewport);
  content.AddComponent<Image>().color = {1, 0, 0, 1};
  // No RectMask2D is added, so the clipping comes from the scroll view itself. The viewport spans
  // y 30 to 70 and the content y 0 to 100, which leaves content to cut off on both sides.
  auto& scroll = view.AddComponent<ScrollRect>();
  scroll.viewport = &dynamic_cast<RectTransform&>(viewport.transform());
  scroll.content = &dynamic_cast<RectTransform&>(content.transform());
  const FrameCapture frame = Draw();
  EXPECT_PIXEL(frame, 100, 50, kRed);
  EXPECT_PIXEL(frame, 100, 75, (Color32{51, 51, 51, 255}));  // content above the viewport: clipped
  EXPECT_PIXEL(frame, 100, 10, kBlack);                      // content below the view: clipped

  // Nothing else changes between the two frames, so the added red is due to this flag.
  scroll.clipContent = false;
  const FrameCapture unclipped = Draw();
  EXPECT_PIXEL(unclipped, 100, 75, kRed) << "a scroll view that does not clip draws all of its content";
  EXPECT_PIXEL(unclipped, 100, 10, kRed);
}

// A 30 x 30 sprite cut in nine 10 x 10 blocks: red corners, green edges, a
// blue centre, with a border of 10 on every side.
std::shared_ptr<Sprite> NinePatchSprite() {
  auto texture = std::make_shared<Texture>(30, 30, "nine");
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 30; ++x) {
      // Both flags mean a corner, one an edge, none the centre: (5, 25) is red, (5, 15) green and
      // (15, 15) blue.
      const bool edgeX = x < 10 || x >= 20, edgeY = y < 10 || y >= 20;
      texture->SetPixel32(x, y, edgeX && edgeY ? kRed : (edgeX || edgeY ? kGreen : kBlue));
    }
  }
  // Without point filtering, stretched patches would blend with the neighbouring block's colour
  // near their borders.
  texture->filterMode = FilterMode::Point;
  auto sprite = Sprite::Create(texture);
  sprite->SetBorder({10, 10, 10, 10});
  return sprite;
}

TEST_F(InterfaceRenderTest, SlicedImageKeepsItsCornersAtTheirSize) {
  Image& image = MakeImage({0, 0}, {200, 100}, {1, 1, 1, 1});
  // Stretched as a whole, the sprite would be red at (12, 12), which maps to column 1 and row 3.
  // Sliced, that point belongs to the centre, which spans 10 to 190 by 10 to 90.
  image.sprite = NinePatchSprite();
  image.type = Image::Type::Sliced;
  const FrameCapture frame = Draw();
  for (const Vector2 corner : {Vector2{4, 4}, Vector2{195, 4}, Vector2{4, 95}, Vector2{195, 95}}) {
    EXPECT_PIXEL(frame, int(corner.x), int(corner.y), kRed);
  }
  EXPECT_PIXEL(frame, 12, 12, kBlue);  // the corners end 10 pixels in
  EXPECT_PIXEL(frame, 100, 4, kGreen);
  EXPECT_PIXEL(frame, 4, 50, kGreen);
  EXPECT_PIXEL(frame, 195, 50, kGreen);
  EXPECT_PIXEL(frame, 100, 95, kGreen);
  EXPECT_PIXEL(frame, 100, 50, kBlue);
}

TEST_F(InterfaceRenderTest, SlicedCornersScaleWithTheCanvas) {
  // A 100 x 50 reference on the 200 x 100 screen: two pixels per canvas unit.
  auto& scaler = canvas_->AddComponent<CanvasScaler>();
  scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {100, 50};
  // Lets the scaler go through a frame before Place reads the canvas corners; this capture is not
  // used.
  Draw();
  Image& image = MakeImage({0, 0}, {100, 50}, {1, 1, 1, 1});
  image.sprite = NinePatchSprite();
  image.type = Image::Type::Sliced;
  const FrameCapture frame = Draw();
  EXPECT_PIXEL(frame, 17, 17, kRed);  // a corner of 10 canvas units is 20 pixels wide
  // The upper right corner patch starts at (180, 80), so this point is just inside it.
  EXPECT_PIXEL(frame, 182, 82, kRed);
  EXPECT_PIXEL(frame, 23, 23, kBlue);
  EXPECT_PIXEL(frame, 100, 10, kGreen);
}

TEST_F(InterfaceRenderTest, SlicedPatchesMeetWithoutASeamAtFractionalSizes) {
  // A fractional scale puts the patch borders between pixels: the left edge lands at 13.3 * 1.37 =
  // 18.22 and the first inner border at 31.92.
  canvas_->GetComponent<Canvas>()->SetScaleFactor(1.37f);
  Image& image = MakeImage({13.3f, 11.7f}, {97.1f, 47.9f}, {1, 1, 1, 1});
  auto sprite = Sprite::Create(FlatTexture(30, 30, kWhite));
  sprite->SetBorder({10, 10, 10, 10});
  image.sprite = sprite;
  image.type = Image::Type::Sliced;
  const FrameCapture frame = Draw();
  const Rect drawn{13.3f * 1.37f, 11.7f * 1.37f, 97.1f * 1.37f, 47.9f * 1.37f};
  // The row and the column through the centre each cross two inner borders. As the sprite is plain
  // white, a gap would show as a darker pixel. Leaving out two pixels at each end avoids the
  // partly covered outer edges; here x runs from 20 to 148.
  for (int x = int(drawn.xMin()) + 2; x < int(drawn.xMax()) - 2; ++x) EXPECT_PIXEL(frame, x, int(drawn.center().y), kWhite);
  for (int y = int(drawn.yMin()) + 2; y < int(drawn.yMax()) - 2; ++y) EXPECT_PIXEL(frame, int(drawn.center().x), y, kWhite);
}

TEST_F(InterfaceRenderTest, DropShadowIsDrawnBeneathItsImage) {
  Image& image = MakeImage({50, 40}, {100, 40}, {1, 1, 1, 1});
  auto& shadow = image.gameObject().AddComponent<DropShadow>();
  shadow.color = {1, 0, 0, 1};
  // Moves the shadow down from y 40 to 80 to y 30 to 70, so it shows alone between 30 and 40.
  shadow.offset = {0, -10};
  const FrameCapture frame = Draw();
  EXPECT_PIXEL(frame, 100, 60, kWhite);  // the image covers the shadow
  EXPECT_PIXEL(frame, 100, 35, kRed);    // the shadow shows below it
  EXPECT_PIXEL(frame, 100, 85, kBlack);
}

TEST_F(InterfaceRenderTest, DropShadowSpreadsItsSpriteAndFadesWithItsImage) {
  Image& image = MakeImage({50, 40}, {100, 20}, {0, 0, 1, 1});
  auto& shadow = image.gameObject().AddComponent<DropShadow>();
  shadow.sprite = Sprite::Create(FlatTexture(4, 4, kWhite));
  shadow.color = {0, 1, 0, 1};
  shadow.offset = {0, 0};
  // The shadow grows from 50 to 150 by 40 to 60 to 40 to 160 by 30 to 70, which puts x = 45 inside
  // it and 35 outside.
  shadow.spread = 10;
  FrameCapture frame = Draw();
  EXPECT_PIXEL(frame, 45, 50, kGreen);  // 10 units around the image on every side
  EXPECT_PIXEL(frame, 100, 65, kGreen);
  EXPECT_PIXEL(frame, 100, 50, kBlue);
  EXPECT_PIXEL(frame, 35, 50, kBlack);
  // The checked point is covered by the shadow alone, so it shows that the group's alpha reaches
  // the shadow too: 255 * 0.5 over black gives about 128.
  image.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
  frame = Draw();
  EXPECT_PIXEL(frame, 45, 50, (Color32{0, 128, 0, 255}));
}

}  // namespace
}  // namespace engine
