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
#include "scenes/InterfaceFactory.h"

#include <algorithm>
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

// Labels: a world-space canvas scaled so that 100 canvas units span two world units.
constexpr float kLabelCanvasScale = 0.02f;
constexpr Vector2 kLabelSize{240.0f, 48.0f};
constexpr int kLabelFontSize = 24;
constexpr float kLabelDepth = -1.0f;

// Info box: a world-space canvas whose box waits at local x -50. The canvas
// sits left of the origin so that the parked box lies wholly outside the view
// (the show places the box by world position, so the offset changes nothing else).
constexpr float kInfoCanvasScale = 0.2f;
constexpr float kInfoCanvasX = -8.0f;
constexpr float kInfoDepth = -2.0f;
constexpr int kInfoFontSize = 2;
constexpr Color kInfoBackground{0.1f, 0.1f, 0.1f, 0.85f};

// The backdrop behind the picture: a calm light blue-grey.
constexpr Color kBackdrop{0.86f, 0.91f, 0.95f, 1.0f};

// Markers and effects: small generated sprites.
constexpr int kDotPixels = 16;
constexpr float kMarkPixelsPerUnit = 80.0f;
constexpr float kEffectPixelsPerUnit = 16.0f;
constexpr float kEffectSeconds = 0.5f;

const std::string kBackSuffix = "b";

std::shared_ptr<engine::Sprite> DotSprite(float pixelsPerUnit) {
  auto texture = std::make_shared<engine::Texture>(kDotPixels, kDotPixels, "dot");
  const float radius = kDotPixels * 0.5f;
  for (int y = 0; y < kDotPixels; ++y) {
    for (int x = 0; x < kDotPixels; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - radius;
      const float dy = static_cast<float>(y) + 0.5f - radius;
      texture->SetPixel(x, y, dx * dx + dy * dy <= radius * radius ? Color::White() : Color::Clear());
    }
  }
  return engine::Sprite::Create(texture, {0.5f, 0.5f}, pixelsPerUnit, "dot");
}

float CameraSize(const GameSceneAssets& assets) {
  return assets.topic.cameraSize > 0.0f ? assets.topic.cameraSize : BoardBuilder::kDefaultCameraSize;
}

void MakeCamera(float size) {
  GameObject& camera = GameObject::Create("Main Camera");
  camera.tag = std::string(engine::kMainCameraTag);
  camera.transform().SetLocalPosition({0.0f, 0.0f, BoardBuilder::kCameraDepth});
  auto& view = camera.AddComponent<engine::Camera>();
  view.orthographicSize = size;
  view.backgroundColor = kBackdrop;
}

// The scroll view over the whole camera view, with the zoomable panel as its content.
GameObject& MakeScrollView(float cameraSize) {
  const engine::Screen& screen = engine::Screen::Get();
  const float aspect = screen.height() > 0 ? static_cast<float>(screen.width()) / static_cast<float>(screen.height()) : 1.0f;
  GameObject& view = GameObject::CreateWith<engine::RectTransform>("ScrollView");
  view.tag = "ScrollView";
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

void MakeLabel(const std::string& name, GameObject& root, Vector2 position) {
  GameObject& label = GameObject::CreateWith<engine::RectTransform>(name, &root);
  label.transform().SetLocalPosition({position.x, position.y, kLabelDepth});
  label.transform().SetLocalScale({kLabelCanvasScale, kLabelCanvasScale, 1.0f});
  static_cast<engine::RectTransform&>(label.transform()).SetSizeDelta(kLabelSize);
  label.AddComponent<engine::Canvas>().renderMode = engine::RenderMode::WorldSpace;
  label.AddComponent<Label_ItemViewPresenter>();
  InterfaceFactory::TextObject("Text", label, Placement::Fill(), "", kLabelFontSize);
}

// One view of one section: its overlay named after the code (with the view's
// suffix), its label, its hint anchor and, on the front, its marker.
void MakeSectionView(const GameSceneAssets& assets, const std::string& code, const SectionPlacement& placement,
                     GameObject& root, const std::string& suffix, const std::shared_ptr<engine::Sprite>& dot) {
  const auto overlay = assets.overlays.find(placement.overlay);
  if (overlay != assets.overlays.end() && overlay->second) {
    GameObject& image = GameObject::Create(code + suffix, &root);
    image.transform().SetLocalPosition({placement.position.x, placement.position.y, 0.0f});
    auto& renderer = image.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = overlay->second;
    renderer.color = Color::Clear();
    renderer.sortingOrder = kOverlayOrder;
  }
  if (placement.label) MakeLabel("Label " + code + suffix, root, *placement.label);
  if (placement.hint) {
    GameObject::Create("Location " + code + suffix, &root).transform().SetLocalPosition({placement.hint->x, placement.hint->y, 0.0f});
  }
  if (placement.mark && suffix.empty()) {
    GameObject& mark = GameObject::Create("Section Mark " + code, &root);
    mark.transform().SetLocalPosition({placement.mark->x, placement.mark->y, 0.0f});
    auto& renderer = mark.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = dot;
    renderer.sortingOrder = kMarkOrder;
  }
}

void MakeEffect(const std::string& name, const std::string& state, Color color, const std::shared_ptr<engine::Sprite>& sprite) {
  GameObject& effect = GameObject::Create(name);
  auto& renderer = effect.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = sprite;
  renderer.color = Color{color.r, color.g, color.b, 0.0f};
  renderer.sortingOrder = kEffectOrder;
  engine::AnimationState animation;
  animation.name = state;
  animation.scaleCurve = {{0.0f, 0.2f}, {kEffectSeconds, 1.0f}};
  animation.alphaCurve = {{0.0f, 1.0f}, {kEffectSeconds, 0.0f}};
  effect.AddComponent<engine::Animator>().AddState(std::move(animation));
}

void MakeHintEffect(const std::shared_ptr<engine::Sprite>& sprite) {
  GameObject& hint = GameObject::Create("EffectHint");
  auto& particles = hint.AddComponent<engine::ParticleSystem>();
  particles.loop = true;
  particles.sprite = sprite;
  particles.startColor = {1.0f, 0.9f, 0.2f, 1.0f};
  particles.sortingOrder = kEffectOrder;
  hint.SetActive(false);
}

void MakeInfoBox() {
  GameObject& canvas = GameObject::CreateWith<engine::RectTransform>("InfoCanvas");
  canvas.transform().SetLocalScale({kInfoCanvasScale, kInfoCanvasScale, 1.0f});
  canvas.transform().SetLocalPosition({kInfoCanvasX, 0.0f, 0.0f});
  canvas.AddComponent<engine::Canvas>().renderMode = engine::RenderMode::WorldSpace;
  engine::Image& background = InterfaceFactory::ImageObject(
      "InfoBox", canvas, Placement::At({0.5f, 0.5f}, {InfoSectionManager::kParkedLocalX, 0.0f}, InfoSectionManager::kWideScreenSize),
      kInfoBackground);
  background.raycastTarget = false;
  GameObject& box = background.gameObject();
  box.transform().SetLocalPosition({InfoSectionManager::kParkedLocalX, 0.0f, kInfoDepth});
  engine::Text& text = InterfaceFactory::TextObject("InfoText", box, Placement::Fill(), "", kInfoFontSize);
  auto& info = box.AddComponent<InfoSectionManager>();
  info.infoSectionText = text;
  info.labelImage = background;
}

}  // namespace

BoardObjects BoardBuilder::Build(const GameSceneAssets& assets) {
  const TopicContent& topic = assets.topic;
  const float cameraSize = CameraSize(assets);
  MakeCamera(cameraSize);
  GameObject& view = MakeScrollView(cameraSize);

  BoardObjects board;
  board.scrollPanel = &GameObject::CreateWith<engine::RectTransform>("ScrollPanel", &view);
  auto& scroll = view.AddComponent<engine::ScrollRect>();
  scroll.content = static_cast<engine::RectTransform&>(board.scrollPanel->transform());

  GameObject& picture = GameObject::Create("BaseImage", board.scrollPanel);
  board.baseImage = &picture.AddComponent<engine::SpriteRenderer>();
  board.baseImage->sortingOrder = kPictureOrder;
  if (!assets.frontPictures.empty()) board.baseImage->sprite = assets.frontPictures.front();
  AddColliders(picture, topic.colliders);

  const auto dot = DotSprite(kMarkPixelsPerUnit);
  board.image1 = &GameObject::Create("Image1", board.scrollPanel);
  const bool hasBack = std::any_of(topic.sections.begin(), topic.sections.end(), [](const TopicSection& s) { return s.back.has_value(); }) ||
                       !topic.backPictures.empty() || !topic.keysBack1.empty();
  if (hasBack) board.image2 = &GameObject::Create("Image2", board.scrollPanel);
  for (const TopicSection& section : topic.sections) {
    if (section.front) MakeSectionView(assets, section.code, *section.front, *board.image1, "", dot);
    if (section.back && board.image2) MakeSectionView(assets, section.code, *section.back, *board.image2, kBackSuffix, dot);
  }

  board.pinch = &board.scrollPanel->AddComponent<PinchController>();
  board.pinch->baseImage = *board.baseImage;

  const auto effectSprite = DotSprite(kEffectPixelsPerUnit);
  MakeEffect("EffectCorrect", "EffectCorrect_", {0.3f, 0.9f, 0.3f, 1.0f}, effectSprite);
  MakeEffect("EffectFail", "EffectFail_", {0.9f, 0.2f, 0.2f, 1.0f}, effectSprite);
  MakeHintEffect(effectSprite);
  MakeInfoBox();
  return board;
}

}  // namespace quorvex
