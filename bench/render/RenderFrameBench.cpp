// One frame at 1280×720 drawn offscreen by SDL's software renderer: the game
// scene of the test fixture's topic, the start scene, and a scene shaped like
// a large topic's game scene (a full-height body picture, 150 section
// overlays inside a mask, 150 labels and a score panel).
#include "FixtureTopic.h"

#include "app/GameStart.h"
#include "engine/core/GameObject.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/Sprite.h"
#include "engine/world/SpriteMask.h"
#include "engine/world/SpriteRenderer.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kSections = 150;
constexpr int kPictureWidth = 700;
// At 100 pixels per unit the picture is 7 by 14 units, while the camera below shows 7.2 units of
// height, so its top and bottom lie outside the frame.
constexpr int kPictureHeight = 1400;
constexpr int kSectionSize = 48;
constexpr float kPixelsPerUnit = 100.0f;
constexpr int kWarmUpFrames = 3;

engine::SdlBackendOptions Offscreen() {
  engine::SdlBackendOptions options;
  options.offscreen = true;
  options.audio = false;
  options.width = kWidth;
  options.height = kHeight;
  return options;
}

// Fills a new texture pixel by pixel with one colour. The shared pointer lets one texture serve
// many sprites.
std::shared_ptr<engine::Texture> Flat(int width, int height, engine::Color32 color) {
  auto texture = std::make_shared<engine::Texture>(width, height, "flat");
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) texture->SetPixel32(x, y, color);
  }
  return texture;
}

// The pivot {0.5, 0.5} puts the sprite's middle at `position`. The renderer is returned so that
// the caller can still set its colour and mask interaction.
engine::SpriteRenderer& MakeSprite(std::shared_ptr<engine::Texture> texture, engine::Vector3 position) {
  engine::GameObject& object = engine::GameObject::Create("Sprite");
  object.transform().SetLocalPosition(position);
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = engine::Sprite::Create(std::move(texture), {0.5f, 0.5f}, kPixelsPerUnit);
  return renderer;
}

void BuildGameShapedScene() {
  engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject.tag = std::string(engine::kMainCameraTag);
  cameraObject.transform().SetLocalPosition({0.0f, 0.0f, -10.0f});
  // Half the view height in world units: 720 / 2 / 100 = 3.6. Using the sprites' own scale here
  // makes one texture pixel cover one screen pixel.
  cameraObject.AddComponent<engine::Camera>().orthographicSize = kHeight / 2.0f / kPixelsPerUnit;

  MakeSprite(Flat(kPictureWidth, kPictureHeight, {240, 200, 170, 255}), {0.0f, 0.0f, 0.0f});
  engine::GameObject& mask = engine::GameObject::Create("Mask");
  // 7 by 7.2 units: as wide as the picture, as tall as the view.
  mask.AddComponent<engine::SpriteMask>().size = {kPictureWidth / kPixelsPerUnit, kHeight / kPixelsPerUnit};
  // One texture serves all sections. MakeSprite takes the pointer by value, so its std::move
  // empties only that call's copy.
  auto sectionTexture = Flat(kSectionSize, kSectionSize, {200, 60, 60, 255});
  for (int i = 0; i < kSections; ++i) {
    // Lays the sections out in 15 columns and 10 rows around the origin; the integer division
    // picks the row. Index 0 lands at (-2.8, -3.0) and index 149 at (2.8, 2.4). Columns are 0.4
    // units apart but a section is 0.48 wide, so neighbours in a row overlap.
    const float x = static_cast<float>(i % 15 - 7) * 0.4f, y = static_cast<float>(i / 15 - 5) * 0.6f;
    engine::SpriteRenderer& section = MakeSprite(sectionTexture, {x, y, 0.0f});
    section.maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
    section.color = {1.0f, 1.0f, 1.0f, 0.6f};
  }

  engine::GameObject& canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
  canvas.AddComponent<engine::Canvas>();
  for (int i = 0; i < kSections; ++i) {
    engine::GameObject& label = engine::GameObject::CreateWith<engine::RectTransform>("Label", &canvas);
    // The reference cast throws std::bad_cast unless the object was created with a RectTransform,
    // as CreateWith does above.
    auto& rect = dynamic_cast<engine::RectTransform&>(label.transform());
    rect.SetSizeDelta({120.0f, 24.0f});
    // Ten columns by fifteen rows: x runs from -600 to 480 and y from -280 to 280. Labels are 120
    // wide, so columns touch, while rows leave a gap of 16.
    rect.SetAnchoredPosition({static_cast<float>(i % 10 - 5) * 120.0f, static_cast<float>(i / 10 - 7) * 40.0f});
    auto& text = label.AddComponent<engine::Text>();
    text.text = "Section " + std::to_string(i);
    text.fontSize = 16;
  }
  engine::GameObject& panel = engine::GameObject::CreateWith<engine::RectTransform>("Score panel", &canvas);
  dynamic_cast<engine::RectTransform&>(panel.transform()).SetSizeDelta({kWidth, 80.0f});
  panel.AddComponent<engine::Image>().color = {0.1f, 0.1f, 0.2f, 0.8f};
}

// The warm-up frames run before the state loop, where timing starts, so first-frame costs stay out
// of the result. Each iteration draws one frame, so the reported time is per frame.
void RunFrames(benchmark::State& state, engine::TestRuntime& test, engine::SdlBackend& backend) {
  for (int i = 0; i < kWarmUpFrames; ++i) backend.RunFrame(test.frameSeconds());
  for (auto _ : state) backend.RunFrame(test.frameSeconds());
}

void BM_FixtureGameSceneFrame(benchmark::State& state) {
  // Declared first so that it is destroyed last, after the runtime and the backend that work with
  // its content folder.
  quorvex::testsupport::FixtureTopic topic;
  engine::TestRuntime test({topic.contentDir()});
  engine::SdlBackend backend(test.runtime(), Offscreen());
  // Scenes have to be registered before LoadScene can find one by name.
  quorvex::RegisterScenes(test.runtime().scenes());
  test.runtime().scenes().LoadScene(quorvex::testsupport::FixtureTopic::kSceneName);
  RunFrames(state, test, backend);
}
BENCHMARK(BM_FixtureGameSceneFrame)->Unit(benchmark::kMillisecond);

// The menu with every topic's entry, as the game opens on it.
void BM_StartSceneFrame(benchmark::State& state) {
  engine::TestRuntime test;
  engine::SdlBackend backend(test.runtime(), Offscreen());
  quorvex::StartGame(test.runtime());
  RunFrames(state, test, backend);
}
BENCHMARK(BM_StartSceneFrame)->Unit(benchmark::kMillisecond);

void BM_GameShapedSceneFrame(benchmark::State& state) {
  engine::TestRuntime test;
  engine::SdlBackend backend(test.runtime(), Offscreen());
  // GameObject::Create takes no runtime argument, so the scene is built only once the runtime and
  // backend exist.
  BuildGameShapedScene();
  RunFrames(state, test, backend);
}
BENCHMARK(BM_GameShapedSceneFrame)->Unit(benchmark::kMillisecond);

}  // namespace
