/*
 * Draws sprites, masks and particles in the world and checks single pixels of the captured frame.
 * Each test places flat-coloured objects around the world origin, which lands on pixel (100, 50),
 * draws once and probes points inside and outside the expected shapes. ScreenX and ScreenY turn
 * world positions into pixels, and one world unit covers one pixel. The probes keep clear of the
 * edges, so rounding there does not matter.
 */
#include "RenderTestSupport.h"

#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteMask.h"

#include <string>

namespace engine {
namespace {

using namespace rendertest;

class WorldRenderTest : public RenderTest {};

struct TintCase {
  std::string name;
  Color32 texel;
  Color tint;
  Color32 expected;  // over the black background
};

class SpriteTintTest : public WorldRenderTest, public ::testing::WithParamInterface<TintCase> {};

// The sprite covers 20 pixels to each side of the centre, so (100, 50) lies on it and (10, 10)
// shows the background.
TEST_P(SpriteTintTest, TexelTimesRendererColourBlendedByItsAlpha) {
  const TintCase& c = GetParam();
  MakeSprite(FlatTexture(40, 40, c.texel), {0.0f, 0.0f}).color = c.tint;
  const FrameCapture frame = Draw();
  EXPECT_PIXEL(frame, 100, 50, c.expected);
  EXPECT_PIXEL(frame, 10, 10, kBlack);
}

// The alpha of texture and tint both count. White at alpha 0.5 over black gives 255 * 0.5, about
// 128; a green texel with alpha 128 gives the same value in its own channel.
INSTANTIATE_TEST_SUITE_P(Tints, SpriteTintTest,
                         ::testing::Values(TintCase{"Untinted", kBlue, Color::White(), kBlue},
                                           TintCase{"RedTint", kWhite, {1, 0, 0, 1}, kRed},
                                           TintCase{"HalfAlpha", kWhite, {1, 1, 1, 0.5f}, {128, 128, 128, 255}},
                                           TintCase{"Invisible", kWhite, {1, 1, 1, 0}, kBlack},
                                           TintCase{"TextureAlpha", {0, 255, 0, 128}, Color::White(),
                                                    {0, 128, 0, 255}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(WorldRenderTest, BackgroundIsTheMainCamerasColour) {
  camera_->backgroundColor = {0.0f, 1.0f, 0.0f, 1.0f};
  EXPECT_PIXEL(Draw(), 5, 5, kGreen);
}

TEST_F(WorldRenderTest, SpritesDrawInSortingOrderWhateverTheirHierarchyOrder) {
  // The blue sprite is made first but has the higher order, so drawing in order of creation would
  // put red on top and fail. Blue spans x = -20 to 20 and red -10 to 30, so 5 lies on both and 25
  // on red only.
  MakeSprite(FlatTexture(40, 40, kBlue), {0.0f, 0.0f}, 1);
  MakeSprite(FlatTexture(40, 40, kRed), {10.0f, 0.0f}, 0);
  const FrameCapture frame = Draw();
  EXPECT_PIXEL(frame, ScreenX(5), ScreenY(0), kBlue);    // both: the higher order on top
  EXPECT_PIXEL(frame, ScreenX(25), ScreenY(0), kRed);    // the red one alone
}

TEST_F(WorldRenderTest, TextureRowsCountFromTheBottomAndMirroringFlipsTheSprite) {
  auto texture = std::make_shared<Texture>(2, 2, "corners");
  texture->SetPixel32(0, 0, kRed);    // lower left
  texture->SetPixel32(1, 0, kGreen);  // lower right
  texture->SetPixel32(0, 1, kBlue);   // upper left
  texture->SetPixel32(1, 1, kWhite);  // upper right
  // Without point filtering the four texels would blend into each other when scaled up.
  texture->filterMode = FilterMode::Point;
  SpriteRenderer& upright = MakeSprite(texture, {-50.0f, 0.0f});
  upright.transform().SetLocalScale({20.0f, 20.0f, 1.0f});
  SpriteRenderer& mirrored = MakeSprite(texture, {50.0f, 0.0f});
  // A negative x scale mirrors the sprite about its centre. Each texel is 20 units wide, so the
  // sprite covers 30 to 70, with the green column now centred on 40 and the red one on 60.
  mirrored.transform().SetLocalScale({-20.0f, 20.0f, 1.0f});
  const FrameCapture frame = Draw();
  EXPECT_PIXEL(frame, ScreenX(-60), ScreenY(-10), kRed);
  EXPECT_PIXEL(frame, ScreenX(-40), ScreenY(-10), kGreen);
  EXPECT_PIXEL(frame, ScreenX(-60), ScreenY(10), kBlue);
  EXPECT_PIXEL(frame, ScreenX(-40), ScreenY(10), kWhite);
  EXPECT_PIXEL(frame, ScreenX(40), ScreenY(-10), kGreen);
  EXPECT_PIXEL(frame, ScreenX(60), ScreenY(-10), kRed);
}

TEST_F(WorldRenderTest, RotatedSpriteTurnsAboutItsPivot) {
  auto texture = FlatTexture(60, 10, kRed);
  // The 60 by 10 bar now stands upright, reaching 30 up and down but only 5 to each side.
  // Unturned, both probes would give the opposite colours.
  MakeSprite(texture, {0.0f, 0.0f}).transform().SetLocalRotationZ(90.0f);
  const FrameCapture frame = Draw();
  EXPECT_PIXEL(frame, ScreenX(0), ScreenY(25), kRed);
  EXPECT_PIXEL(frame, ScreenX(25), ScreenY(0), kBlack);
}

TEST_F(WorldRenderTest, AChangedTextureIsUploadedAgain) {
  auto texture = FlatTexture(20, 20, kRed);
  MakeSprite(texture, {0.0f, 0.0f});
  // This first frame is needed: it makes the renderer use the red texture before its pixels
  // change, so the second frame would stay red if an old copy were kept.
  EXPECT_PIXEL(Draw(), 100, 50, kRed);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) texture->SetPixel32(x, y, kBlue);
  }
  EXPECT_PIXEL(Draw(), 100, 50, kBlue);
}

TEST_F(WorldRenderTest, PointFilteringKeepsTexelsApartWhenScaledUp) {
  auto texture = std::make_shared<Texture>(2, 1, "two");
  texture->SetPixel32(0, 0, kRed);
  texture->SetPixel32(1, 0, kBlue);
  texture->filterMode = FilterMode::Point;
  MakeSprite(texture, {0.0f, 0.0f}).transform().SetLocalScale({50.0f, 50.0f, 1.0f});
  const FrameCapture frame = Draw();
  // The border between the texels is at x = 0 and each is 50 units wide. Probing only 2 units away
  // catches smoothing, which would mix red and blue there.
  EXPECT_PIXEL(frame, ScreenX(-2), ScreenY(0), kRed);
  EXPECT_PIXEL(frame, ScreenX(2), ScreenY(0), kBlue);
}

class MaskRenderTest : public WorldRenderTest {
 protected:
  // At 160 by 80 the sprite reaches past the masks used here, so the edges seen in the frame are
  // those of the masks.
  SpriteRenderer& MaskedSprite(Color tint = Color::White()) {
    SpriteRenderer& renderer = MakeSprite(FlatTexture(160, 80, kWhite), {0.0f, 0.0f});
    renderer.maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    renderer.color = tint;
    return renderer;
  }
  void MakeMask(Vector2 centre, Vector2 size) {
    GameObject& object = GameObject::Create("Mask");
    object.transform().SetLocalPosition(Vector3(centre));
    object.AddComponent<SpriteMask>().size = size;
  }
};

TEST_F(MaskRenderTest, MaskedSpriteShowsOnlyInsideTheMask) {
  MaskedSprite();
  MakeSprite(FlatTexture(20, 20, kRed), {60.0f, 0.0f});  // not masked: drawn in full
  // The mask spans x = -60 to -20 and y = -20 to 20. The point (-40, 25) is above it but still on
  // the sprite, which reaches up to 40.
  MakeMask({-40.0f, 0.0f}, {40.0f, 40.0f});
  const FrameCapture frame = Draw();
  EXPECT_PIXEL(frame, ScreenX(-40), ScreenY(0), kWhite);
  EXPECT_PIXEL(frame, ScreenX(-58), ScreenY(18), kWhite);  // just inside the mask's corner
  EXPECT_PIXEL(frame, ScreenX(-40), ScreenY(25), kBlack);  // above the mask, on the sprite
  EXPECT_PIXEL(frame, ScreenX(0), ScreenY(0), kBlack);
  EXPECT_PIXEL(frame, ScreenX(60), ScreenY(0), kRed);
}

TEST_F(MaskRenderTest, WithoutAnyMaskAMaskedSpriteIsHidden) {
  MaskedSprite();
  EXPECT_PIXEL(Draw(), 100, 50, kBlack);
}

TEST_F(MaskRenderTest, OverlappingMasksShowTheSpriteOnceWhereTheyOverlap) {
  // Half transparency reveals double drawing: white blended once over black gives 128, but a
  // second time would give about 191 in the overlap.
  MaskedSprite({1.0f, 1.0f, 1.0f, 0.5f});
  MakeMask({-20.0f, 0.0f}, {40.0f, 40.0f});
  // The masks span -40 to 0 and -20 to 20, so they overlap from -20 to 0. The probe at 30 is on
  // the sprite but outside both.
  MakeMask({0.0f, 0.0f}, {40.0f, 40.0f});
  const FrameCapture frame = Draw();
  const Color32 once{128, 128, 128, 255};
  EXPECT_PIXEL(frame, ScreenX(-35), ScreenY(0), once);  // first mask only
  EXPECT_PIXEL(frame, ScreenX(-10), ScreenY(0), once);  // both
  EXPECT_PIXEL(frame, ScreenX(15), ScreenY(0), once);   // second mask only
  EXPECT_PIXEL(frame, ScreenX(30), ScreenY(0), kBlack);
}

TEST_F(WorldRenderTest, ParticlesDrawAsSquaresInTheirColour) {
  GameObject& object = GameObject::Create("Effect");
  object.transform().SetLocalPosition({50.0f, 0.0f, 0.0f});
  auto& particles = object.AddComponent<ParticleSystem>();
  // Without speed the particles stay at the emitter, and the long lifetime keeps them alive for
  // the frame. A size of 10 reaches 5 units from the centre, so the probe 8 units up must miss.
  particles.startSpeed = 0.0f;
  particles.startSize = 10.0f;
  particles.startColor = {0.0f, 1.0f, 0.0f, 1.0f};
  particles.startLifetime = 100.0f;
  particles.Play();
  const FrameCapture frame = Draw();
  EXPECT_PIXEL(frame, ScreenX(50), ScreenY(0), kGreen);
  EXPECT_PIXEL(frame, ScreenX(50), ScreenY(8), kBlack);
}

}  // namespace
}  // namespace engine
