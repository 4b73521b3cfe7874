/*
 * Fills the demo scene with world objects whose pictures are computed pixel by pixel, so the scene
 * needs no image files. Each texture function returns a finished texture, MakeSprite wraps it in a
 * sprite on a new object, and the caller adjusts the renderer it gets back. BuildWorld calls the
 * helpers in turn; they share no state beyond the constants.
 */
#include "demo/DemoParts.h"

#include "engine/core/GameObject.h"
#include "engine/world/Animator.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/Sprite.h"
#include "engine/world/SpriteMask.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/Texture.h"

#include <cmath>

namespace quorvex::demo {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Ties texture sizes to world sizes: the 100 by 160 figure is 2 by 3.2 units and the 200 pixel
// stripes are 4 by 4.
constexpr float kPixelsPerUnit = 50.0f;
constexpr Color kBackground{0.12f, 0.14f, 0.20f, 1.0f};
constexpr unsigned kSkin = 0xF2C29BFF;
constexpr unsigned kStripeA = 0x3D7DD8FF;
constexpr unsigned kStripeB = 0xF5F5F5FF;
constexpr unsigned kStar = 0xFFD54AFF;
constexpr int kFigureWidth = 100;
constexpr int kFigureHeight = 160;
constexpr int kStripesSize = 200;
constexpr int kStripeWidth = 20;
constexpr int kStarSize = 64;

bool InEllipse(int x, int y, float cx, float cy, float rx, float ry) {
  // Half a pixel is added to test the pixel's centre, which keeps the shape symmetrical about its
  // own centre. Both radii must be non-zero, as they divide.
  const float dx = (static_cast<float>(x) + 0.5f - cx) / rx, dy = (static_cast<float>(y) + 0.5f - cy) / ry;
  return dx * dx + dy * dy <= 1.0f;
}

// A person's outline: a round head over an oval body.
std::shared_ptr<engine::Texture> FigureTexture() {
  auto texture = std::make_shared<engine::Texture>(kFigureWidth, kFigureHeight, "figure");
  for (int y = 0; y < kFigureHeight; ++y) {
    for (int x = 0; x < kFigureWidth; ++x) {
      // The head starts at row 130 - 22 = 108 and the body ends at 55 + 55 = 110, so the two
      // overlap slightly and form one outline.
      if (InEllipse(x, y, 50.0f, 130.0f, 22.0f, 22.0f) || InEllipse(x, y, 50.0f, 55.0f, 40.0f, 55.0f)) {
        texture->SetPixel32(x, y, ToColor32(kSkin));
      }
    }
  }
  texture->filterMode = engine::FilterMode::Point;
  return texture;
}

std::shared_ptr<engine::Texture> StripesTexture() {
  auto texture = std::make_shared<engine::Texture>(kStripesSize, kStripesSize, "stripes");
  for (int y = 0; y < kStripesSize; ++y) {
    for (int x = 0; x < kStripesSize; ++x) {
      // Pixels with the same x + y share a colour, which makes the stripes diagonal. Sums 0 to 19
      // take the first colour, 20 to 39 the second, and so on in turn.
      texture->SetPixel32(x, y, ToColor32(((x + y) / kStripeWidth) % 2 == 0 ? kStripeA : kStripeB));
    }
  }
  return texture;
}

std::shared_ptr<engine::Texture> StarTexture() {
  auto texture = std::make_shared<engine::Texture>(kStarSize, kStarSize, "star");
  const float centre = kStarSize / 2.0f;
  for (int y = 0; y < kStarSize; ++y) {
    for (int x = 0; x < kStarSize; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - centre, dy = static_cast<float>(y) + 0.5f - centre;
      const float angle = std::atan2(dy, dx);
      // The edge's distance from the centre swings five times per turn between 0.3 * 32 = 9.6 and
      // 32 pixels, giving five points, one of them at angle 0. The cosine has the same value at
      // both ends of atan2's range, so no seam appears there.
      const float reach = centre * (0.65f + 0.35f * std::cos(5.0f * angle));
      if (std::sqrt(dx * dx + dy * dy) <= reach) texture->SetPixel32(x, y, ToColor32(kStar));
    }
  }
  return texture;
}

engine::SpriteRenderer& MakeSprite(const char* name, std::shared_ptr<engine::Texture> texture, Vector3 position) {
  GameObject& object = GameObject::Create(name);
  object.transform().SetLocalPosition(position);
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = engine::Sprite::Create(std::move(texture), {0.5f, 0.5f}, kPixelsPerUnit, name);
  return renderer;
}

void MakeCamera() {
  GameObject& object = GameObject::Create("Main Camera");
  object.tag = std::string(engine::kMainCameraTag);
  // The camera stands 10 units in front of the sprites, which this file places at z = 0.
  object.transform().SetLocalPosition({0.0f, 0.0f, -10.0f});
  object.AddComponent<engine::Camera>().backgroundColor = kBackground;
}

void MakeMaskedStripes() {
  engine::SpriteRenderer& stripes = MakeSprite("Masked stripes", StripesTexture(), {3.5f, 0.5f, 0.0f});
  stripes.maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
  GameObject& mask = GameObject::Create("Mask");
  // The mask is a separate object, so its position has to repeat that of the stripes. Its 2.5 unit
  // square lies inside their 4 unit square, which cuts the stripes on all four sides.
  mask.transform().SetLocalPosition({3.5f, 0.5f, 0.0f});
  mask.AddComponent<engine::SpriteMask>().size = {2.5f, 2.5f};
}

void MakePulsingStar() {
  engine::SpriteRenderer& star = MakeSprite("Star", StarTexture(), {0.0f, -2.6f, 0.0f});
  auto& animator = star.gameObject().AddComponent<engine::Animator>();
  engine::AnimationState pulse;
  pulse.name = "Pulse";
  // The curve ends on the scale it began with, so the loop restarts without a jump. The star peaks
  // at 1.3 times its size halfway through.
  pulse.scaleCurve = {{0.0f, 1.0f}, {0.5f, 1.3f}, {1.0f, 1.0f}};
  pulse.loop = true;
  // The state has to be added before Play, which looks for it by name.
  animator.AddState(pulse);
  animator.Play("Pulse");
}

void MakeSparkles() {
  GameObject& object = GameObject::Create("Sparkles");
  object.transform().SetLocalPosition({4.5f, -2.8f, 0.0f});
  auto& particles = object.AddComponent<engine::ParticleSystem>();
  particles.loop = true;
  particles.duration = 0.5f;
  particles.startColor = {1.0f, 0.6f, 0.2f, 1.0f};
  particles.sortingOrder = 1;
  particles.Play();
}

}  // namespace

void BuildWorld() {
  MakeCamera();
  MakeSprite("Figure", FigureTexture(), {-4.5f, 0.3f, 0.0f});
  // The tint is set on this renderer alone, so the plain figure keeps its colours.
  MakeSprite("Tinted figure", FigureTexture(), {-1.0f, 0.3f, 0.0f}).color = {0.4f, 1.0f, 0.5f, 0.7f};
  MakeMaskedStripes();
  MakePulsingStar();
  MakeSparkles();
}

}  // namespace quorvex::demo
