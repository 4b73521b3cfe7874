#pragma once

#include "engine/core/GameObject.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/testing/PixelCompare.h"
#include "engine/testing/TestRuntime.h"
#include "engine/world/Camera.h"
#include "engine/world/Sprite.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/Texture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

namespace engine {

inline std::ostream& operator<<(std::ostream& out, const Color32& c) {
  return out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

namespace rendertest {

inline constexpr int kWidth = 200;
inline constexpr int kHeight = 100;
// Colour channels of blended pixels may differ by rounding.
inline constexpr int kChannelTolerance = 2;

inline constexpr Color32 kRed{255, 0, 0, 255};
inline constexpr Color32 kGreen{0, 255, 0, 255};
inline constexpr Color32 kBlue{0, 0, 255, 255};
inline constexpr Color32 kWhite{255, 255, 255, 255};
inline constexpr Color32 kBlack{0, 0, 0, 255};

inline bool Near(Color32 a, Color32 b) { return ColorsNear(a, b, kChannelTolerance); }

// The pixel at screen point (x, y) is near `expected` (alpha ignored: the frame is opaque).
#define EXPECT_PIXEL(frame, x, y, expected)                                                      \
  EXPECT_PRED2(::engine::rendertest::Near, (frame).AtScreenPoint((x), (y)), (expected))          \
      << "at (" << (x) << ", " << (y) << ")"

inline std::shared_ptr<Texture> FlatTexture(int width, int height, Color32 color) {
  auto texture = std::make_shared<Texture>(width, height, "flat");
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) texture->SetPixel32(x, y, color);
  }
  return texture;
}

// A test runtime drawn by the SDL backend into a 200×100 surface, with a
// camera whose world units are screen pixels, the world origin at the
// screen's centre, and a black background.
class RenderTest : public ::testing::Test {
 protected:
  RenderTest() : backend_(test_.runtime(), Options()) {
    GameObject& object = GameObject::Create("Main Camera");
    object.tag = std::string(kMainCameraTag);
    object.transform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    camera_ = &object.AddComponent<Camera>();
    camera_->orthographicSize = kHeight / 2.0f;
    camera_->backgroundColor = Color::Black();
  }

  static SdlBackendOptions Options() {
    SdlBackendOptions options;
    options.offscreen = true;
    options.audio = false;
    options.width = kWidth;
    options.height = kHeight;
    return options;
  }

  FrameCapture Draw() {
    backend_.RunFrame(kTestFrameSeconds);
    return backend_.Capture();
  }

  // A sprite of `texture` centred on the world point, one texture pixel per unit.
  SpriteRenderer& MakeSprite(std::shared_ptr<Texture> texture, Vector2 centre, int order = 0) {
    GameObject& object = GameObject::Create("Sprite");
    object.transform().SetLocalPosition(Vector3(centre));
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sprite = Sprite::Create(std::move(texture), {0.5f, 0.5f}, 1.0f);
    renderer.sortingOrder = order;
    return renderer;
  }

  // The screen point of a world point (the origin is at the screen's centre).
  static constexpr int ScreenX(float worldX) { return static_cast<int>(worldX) + kWidth / 2; }
  static constexpr int ScreenY(float worldY) { return static_cast<int>(worldY) + kHeight / 2; }

  TestRuntime test_;
  SdlBackend backend_;
  Camera* camera_ = nullptr;
};

}  // namespace rendertest
}  // namespace engine
