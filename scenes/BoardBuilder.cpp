#include "scenes/BoardBuilder.h"

#include "engine/services/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/world/Animator.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/PolygonCollider2D.h"
#include "quiz/InfoSectionManager.h"
#include "quiz/Label_ItemViewPresenter.h"
#include "quiz/PinchController.h"
#include "quiz/ColorKeyPixel.h"
#include "quiz/GameSceneNames.h"
#include "scenes/GameSceneLayout.h"
#include "scenes/GameSprites.h"
#include "scenes/InterfaceFactory.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quorvex {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Draw order of the picture's layers.
constexpr int kPictureOrder = 0;
constexpr int kOverlayOrder = 1;
constexpr int kMarkOrder = 2;
constexpr int kEffectOrder = 10;

// Labels: a world-space canvas of about one screen pixel a unit under the default camera on a
// 720-pixel-high screen, so that their type has the size of the interface's labels.
constexpr float kLabelCanvasScale = 1.0f / 72.0f;
constexpr Vector2 kLabelSize{180.0f, 34.0f};
constexpr int kLabelFontSize = TypeScale::kLabel;
constexpr float kLabelDepth = -1.0f;

// Info box: a world-space canvas whose box waits at local x -50. The canvas
// sits left of the origin so that the parked box lies wholly outside the view
// (the show places the box by world position, so the offset changes nothing else).
constexpr float kInfoCanvasScale = 0.2f;
constexpr float kInfoCanvasX = -8.0f;
constexpr float kInfoDepth = -2.0f;
constexpr int kInfoFontSize = 2;
// Its background is a sprite in the box's own colour: the show tints it
// opaque white, which leaves the sprite's colour, so the white name stays readable.
constexpr int kInfoBoxWidth = 280;
constexpr int kInfoBoxHeight = 48;
constexpr float kInfoBoxCorner = 16.0f;

// Markers and effects: small generated sprites.
constexpr int kDotPixels = 16;
constexpr float kMarkPixelsPerUnit = 80.0f;
constexpr int kEffectPixels = 64;
constexpr float kEffectPixelsPerUnit = 40.0f;
constexpr float kRingThickness = 0.22f;
constexpr float kCorrectSeconds = 0.5f;
constexpr float kFailSeconds = 0.6f;
constexpr float kHintParticlesPerUnit = 16.0f;
constexpr float kHintSpeed = 1.6f;

// Confetti: bursts of a few colours over the picture when a game ends.
constexpr int kConfettiPerBurst = 9;
// Bursts of each colour at a few speeds, so that the pieces fill the view rather than ring it.
constexpr std::array<float, 3> kConfettiSpeeds = {2.2f, 3.6f, 5.0f};
constexpr float kConfettiLifetime = 1.4f;
constexpr float kConfettiSize = 0.22f;
constexpr std::array<Color, 4> kConfettiColours = {Palette::kPrimary, Palette::kStudy, Palette::kHint, Palette::kMiss};

// The picture's size in world units: its front picture, else its colour keys.
Vector2 PictureSize(const GameSceneAssets& assets) {
  if (!assets.frontPictures.empty() && assets.frontPictures.front()) {
    const Vector3 size = assets.frontPictures.front()->bounds().size();
    return {size.x, size.y};
  }
  if (assets.keysFront1) {
    return {static_cast<float>(assets.keysFront1->width()) / (ColorKeyPixel::kPixelsPerUnit * ColorKeyPixel::kColorKeyScale),
            static_cast<float>(assets.keysFront1->height()) / (ColorKeyPixel::kPixelsPerUnit * ColorKeyPixel::kColorKeyScale)};
  }
  return {};
}

float MinimumCameraSize(const GameSceneAssets& assets) {
  return assets.topic.cameraSize > 0.0f ? assets.topic.cameraSize : BoardBuilder::kDefaultCameraSize;
}

// The main camera, placed so that the world origin shows in the middle of the picture's area.
float MakeCamera(const GameSceneAssets& assets) {
  const engine::Screen& screen = engine::Screen::Get();
  const GameSceneLayout layout = GameSceneLayout::For(screen.width(), screen.height());
  const GameSceneLayout::CameraView shown =
      layout.CameraFor(PictureSize(assets), MinimumCameraSize(assets), screen.width(), screen.height());
  GameObject& camera = GameObject::Create("Main Camera");
  camera.tag = std::string(engine::kMainCameraTag);
  camera.transform().SetLocalPosition({shown.position.x, shown.position.y, BoardBuilder::kCameraDepth});
  auto& view = camera.AddComponent<engine::Camera>();
  view.orthographicSize = shown.orthographicSize;
  view.backgroundColor = Palette::kSkyTop;
  return shown.orthographicSize;
}

// The scroll view the size of the camera's view about the world origin, with
// the zoomable panel as its content.
GameObject& MakeScrollView(float cameraSize) {
  const engine::Screen& screen = engine::Screen::Get();
  const float aspect = screen.height() > 0 ? static_cast<float>(screen.width()) / static_cast<float>(screen.height()) : 1.0f;
  GameObject& view = GameObject::CreateWith<engine::RectTransform>(GameSceneNames::kScrollViewTag);
  view.tag = GameSceneNames::kScrollViewTag;
  view.AddComponent<engine::Canvas>().renderMode = engine::RenderMode::WorldSpace;
  static_cast<engine::RectTransform&>(view.transform()).SetSizeDelta({2.0f * cameraSize * aspect, 2.0f * cameraSize});
  view.AddComponent<engine::Image>().color = Color::Clear();  // catches the drags; not on the interface layer
  return view;
}

void AddColliders(GameObject& picture, const std::vector<TopicCollider>& colliders) {
  for (const TopicCollider& shape : colliders) {
    if (shape.kind == TopicCollider::Kind::Box) {
      auto& box = picture.AddComponent<engine::BoxCollider2D>();
      box.size = shape.size;
      box.offset = shape.center;
    } else {
      picture.AddComponent<engine::PolygonCollider2D>().points = shape.points;
    }
  }
}

// A label: dark text on a white pill, legible over any colour of the picture.
void MakeLabel(const std::string& name, GameObject& root, Vector2 position, float viewScale) {
  GameObject& label = GameObject::CreateWith<engine::RectTransform>(name, &root);
  label.transform().SetLocalPosition({position.x, position.y, kLabelDepth});
  const float scale = kLabelCanvasScale * viewScale;
  label.transform().SetLocalScale({scale, scale, 1.0f});
  static_cast<engine::RectTransform&>(label.transform()).SetSizeDelta(kLabelSize);
  label.AddComponent<engine::Canvas>().renderMode = engine::RenderMode::WorldSpace;
  label.AddComponent<Label_ItemViewPresenter>();
  InterfaceFactory::PillLabelObject("Pill", label, Placement::Fill(), "", kLabelFontSize);
}

// One view of one section: its overlay named after the code (with the view's
// suffix), its label, its hint anchor and, on the front, its marker.
void MakeSectionView(const GameSceneAssets& assets, const std::string& code, const SectionPlacement& placement,
                     GameObject& root, bool back, const std::shared_ptr<engine::Sprite>& markSprite, float viewScale) {
  const auto overlay = assets.overlays.find(placement.overlay);
  if (overlay != assets.overlays.end() && overlay->second) {
    GameObject& image = GameObject::Create(GameSceneNames::SectionImage(code, back), &root);
    image.transform().SetLocalPosition({placement.position.x, placement.position.y, 0.0f});
    auto& renderer = image.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = overlay->second;
    renderer.color = Color::Clear();
    renderer.sortingOrder = kOverlayOrder;
  }
  if (placement.label) MakeLabel(GameSceneNames::Label(code, back), root, *placement.label, viewScale);
  if (placement.hint) {
    GameObject::Create(GameSceneNames::HintAnchor(code, back), &root)
        .transform()
        .SetLocalPosition({placement.hint->x, placement.hint->y, 0.0f});
  }
  if (placement.mark && !back) {
    GameObject& mark = GameObject::Create(GameSceneNames::SectionMark(code), &root);
    mark.transform().SetLocalPosition({placement.mark->x, placement.mark->y, 0.0f});
    auto& renderer = mark.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = markSprite;
    renderer.sortingOrder = kMarkOrder;
  }
}

// A tap effect: invisible until its animation state plays.
void MakeEffect(const std::string& name, engine::AnimationState animation, Color color,
                const std::shared_ptr<engine::Sprite>& sprite) {
  GameObject& effect = GameObject::Create(name);
  auto& renderer = effect.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = sprite;
  renderer.color = Color{color.r, color.g, color.b, 0.0f};
  renderer.sortingOrder = kEffectOrder;
  effect.AddComponent<engine::Animator>().AddState(std::move(animation));
}

// The correct tap: a green ring that bursts out and fades.
engine::AnimationState CorrectBurst() {
  engine::AnimationState animation;
  animation.name = GameSceneNames::kEffectCorrectState;
  animation.scaleCurve = {{0.0f, 0.3f}, {kCorrectSeconds, 1.4f}};
  animation.alphaCurve = {{0.0f, 1.0f}, {kCorrectSeconds * 0.4f, 1.0f}, {kCorrectSeconds, 0.0f}};
  return animation;
}

// The miss: a red cross that pops, wobbles and fades.
engine::AnimationState MissPop() {
  engine::AnimationState animation;
  animation.name = GameSceneNames::kEffectFailState;
  animation.scaleCurve = {{0.0f, 0.5f}, {0.12f, 1.15f}, {0.2f, 0.9f}, {0.28f, 1.05f}, {0.36f, 1.0f}, {kFailSeconds, 1.0f}};
  animation.alphaCurve = {{0.0f, 1.0f}, {kFailSeconds * 0.6f, 1.0f}, {kFailSeconds, 0.0f}};
  return animation;
}

// The hint: yellow sparks that keep pulsing out of the target's anchor. It is
// active from the start, so the set-up finds it, and shows nothing until it plays.
void MakeHintEffect(const std::shared_ptr<engine::Sprite>& sprite, float viewScale) {
  GameObject& hint = GameObject::Create(GameSceneNames::kEffectHint);
  auto& particles = hint.AddComponent<engine::ParticleSystem>();
  particles.loop = true;
  particles.sprite = sprite;
  particles.startColor = Palette::kHint;
  particles.burstCount = 16;
  particles.startSpeed = kHintSpeed * viewScale;
  particles.startSize = engine::ParticleSystem::kDefaultSize * viewScale;
  particles.startLifetime = 0.8f;
  particles.duration = 0.4f;
  particles.sortingOrder = kEffectOrder;
}

// Hidden until a game ends; showing it bursts every colour at once.
GameObject& MakeConfetti(const std::shared_ptr<engine::Sprite>& sprite, float viewScale) {
  GameObject& panel = GameObject::Create("ConfettiPanel");
  int made = 0;
  for (const Color colour : kConfettiColours) {
    for (const float speed : kConfettiSpeeds) {
      GameObject& burst = GameObject::Create("Confetti" + std::to_string(++made), &panel);
      auto& particles = burst.AddComponent<engine::ParticleSystem>();
      particles.playOnEnable = true;
      particles.sprite = sprite;
      particles.startColor = colour;
      particles.burstCount = kConfettiPerBurst;
      particles.startSpeed = speed * viewScale;
      particles.startLifetime = kConfettiLifetime;
      particles.startSize = kConfettiSize * viewScale;
      particles.duration = kConfettiLifetime;
      particles.sortingOrder = kEffectOrder;
    }
  }
  panel.SetActive(false);
  return panel;
}

void MakeInfoBox(float viewScale) {
  GameObject& canvas = GameObject::CreateWith<engine::RectTransform>("InfoCanvas");
  const float scale = kInfoCanvasScale * viewScale;
  canvas.transform().SetLocalScale({scale, scale, 1.0f});
  canvas.transform().SetLocalPosition({kInfoCanvasX * viewScale, 0.0f, 0.0f});
  canvas.AddComponent<engine::Canvas>().renderMode = engine::RenderMode::WorldSpace;
  engine::Image& background = InterfaceFactory::ImageObject(
      "InfoBox", canvas, Placement::At({0.5f, 0.5f}, {InfoSectionManager::kParkedLocalX, 0.0f}, InfoSectionManager::kWideScreenSize),
      Color::White());
  background.sprite = GameSprites::RoundedBox(kInfoBoxWidth, kInfoBoxHeight, Palette::kDarkBox, kInfoBoxCorner);
  background.type = engine::Image::Type::Simple;
  background.raycastTarget = false;
  GameObject& box = background.gameObject();
  box.transform().SetLocalPosition({InfoSectionManager::kParkedLocalX, 0.0f, kInfoDepth});
  engine::Text& text = InterfaceFactory::TextObject("InfoText", box, Placement::Fill(), "", kInfoFontSize);
  // The narrow screens' box is half as high; the name keeps its size rather than shrink to fit.
  text.resizeTextForBestFit = false;
  text.wrap = false;
  text.color = Palette::kTextOnColour;
  auto& info = box.AddComponent<InfoSectionManager>();
  info.infoSectionText = text;
  info.labelImage = background;
}

}  // namespace

BoardObjects BoardBuilder::Build(const GameSceneAssets& assets) {
  const TopicContent& topic = assets.topic;
  const float cameraSize = MakeCamera(assets);
  // What the scene draws in world units of its own (labels, marks, effects, the info box) is
  // sized for the default camera on a 720-pixel-high screen; it grows with the camera and keeps
  // the size of the interface on any screen, as the canvas scaler sizes the interface.
  const engine::Screen& screen = engine::Screen::Get();
  const float viewScale = cameraSize / kDefaultCameraSize * GameSceneLayout::kReferenceResolution.y /
                          static_cast<float>(std::max(screen.height(), 1)) *
                          GameSceneLayout::CanvasScale(screen.width(), screen.height());
  GameObject& view = MakeScrollView(cameraSize);

  BoardObjects board;
  board.scrollPanel = &GameObject::CreateWith<engine::RectTransform>(GameSceneNames::kScrollPanel, &view);
  auto& scroll = view.AddComponent<engine::ScrollRect>();
  scroll.content = static_cast<engine::RectTransform&>(board.scrollPanel->transform());

  GameObject& picture = GameObject::Create("BaseImage", board.scrollPanel);
  board.baseImage = &picture.AddComponent<engine::SpriteRenderer>();
  board.baseImage->sortingOrder = kPictureOrder;
  if (!assets.frontPictures.empty()) board.baseImage->sprite = assets.frontPictures.front();
  AddColliders(picture, topic.colliders);

  const auto markSprite = GameSprites::Dot(kDotPixels, kMarkPixelsPerUnit / viewScale);
  board.image1 = &GameObject::Create("Image1", board.scrollPanel);
  const bool hasBack = std::any_of(topic.sections.begin(), topic.sections.end(), [](const TopicSection& s) { return s.back.has_value(); }) ||
                       !topic.backPictures.empty() || !topic.keysBack1.empty();
  if (hasBack) board.image2 = &GameObject::Create("Image2", board.scrollPanel);
  for (const TopicSection& section : topic.sections) {
    if (section.front) MakeSectionView(assets, section.code, *section.front, *board.image1, false, markSprite, viewScale);
    if (section.back && board.image2) MakeSectionView(assets, section.code, *section.back, *board.image2, true, markSprite, viewScale);
  }

  board.pinch = &board.scrollPanel->AddComponent<PinchController>();
  board.pinch->baseImage = *board.baseImage;

  const float effectPixelsPerUnit = kEffectPixelsPerUnit / viewScale;
  MakeEffect(GameSceneNames::kEffectCorrect, CorrectBurst(), Palette::kCorrect,
             GameSprites::Ring(kEffectPixels, effectPixelsPerUnit, kRingThickness));
  MakeEffect(GameSceneNames::kEffectFail, MissPop(), Palette::kMiss, GameSprites::Cross(kEffectPixels, effectPixelsPerUnit));
  const auto spark = GameSprites::Dot(kDotPixels, kHintParticlesPerUnit / viewScale);
  MakeHintEffect(spark, viewScale);
  board.confettiPanel = &MakeConfetti(spark, viewScale);
  MakeInfoBox(viewScale);
  return board;
}

}  // namespace quorvex
