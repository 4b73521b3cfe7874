#include "scenes/BoardBuilder.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Animator.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/PolygonCollider2D.h"
#include "engine/world/SpriteMask.h"
#include "layout/AdjustMaskToScreen.h"
#include "layout/AdjustToScreen.h"
#include "layout/InertialScrollRect.h"
#include "layout/ScaleCameraBiggerSize.h"
#include "quiz/ColorKeyPixel.h"
#include "quiz/GameSceneNames.h"
#include "quiz/InfoSectionManager.h"
#include "quiz/Label_ItemViewPresenter.h"
#include "quiz/PinchController.h"
#include "scenes/GameSprites.h"
#include "scenes/InterfaceFactory.h"
#include "scenes/InterfaceSizeKeeper.h"
#include "scenes/LabelLayout.h"
#include "scenes/kit/FitWidthToText.h"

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
constexpr int kLeaderOrder = 2;
constexpr int kMarkOrder = 3;
constexpr int kEffectOrder = 10;

// The camera's fixed size comes from a design height in pixels at this many pixels per world unit.
constexpr float kCameraPixelsPerUnit = ScaleCameraBiggerSize::kDefaultPixelsToUnits;

// Sizes in canvas units of the interface; the size keeper turns them into world units.
constexpr int kLabelFontSize = TypeScale::kLabel;
constexpr float kLabelDepth = -1.0f;
constexpr Color kLeaderColour{Palette::kTextOutline.r, Palette::kTextOutline.g, Palette::kTextOutline.b, 0.8f};
constexpr float kLeaderDotSize = 6.0f;

// Markers: small white discs in a dark rim, tinted with their section's state.
constexpr int kMarkPixels = 24;
constexpr float kMarkSize = 12.0f;
constexpr float kMarkRimShare = 0.34f;
constexpr Color kMarkRim{Palette::kTextOutline.r, Palette::kTextOutline.g, Palette::kTextOutline.b, 0.85f};

// Tap effects: a green ring that bursts out with sparks, a red cross that pops.
constexpr int kEffectPixels = 64;
constexpr float kRingSize = 112.0f;
constexpr float kCrossSize = 96.0f;
constexpr float kRingThickness = 0.22f;
constexpr float kCorrectSeconds = 0.5f;
constexpr float kFailSeconds = 0.6f;
constexpr int kSparkCount = 14;
constexpr float kSparkSpeed = 230.0f;
constexpr float kSparkSize = 12.0f;
constexpr float kSparkLifetime = 0.45f;
constexpr int kDotPixels = 16;

// The hint: a yellow ring that keeps pulsing out of the target's anchor.
constexpr float kHintRingSize = 44.0f;
constexpr float kHintRingGrowth = 2.4f;
constexpr float kHintRingLifetime = 0.9f;
constexpr float kHintPulseSeconds = 0.45f;
constexpr float kHintRingThickness = 0.3f;

// Confetti: bursts of a few colours over the picture when a game ends, at a
// few speeds each, so that the pieces fill the view rather than ring it.
constexpr int kConfettiPerBurst = 9;
constexpr std::array<float, 3> kConfettiSpeeds = {160.0f, 260.0f, 360.0f};
constexpr float kConfettiLifetime = 1.4f;
constexpr float kConfettiSize = 16.0f;
// Pieces stay bright for most of their flight and fade at its end.
constexpr float kConfettiFadeStart = 0.6f;
constexpr std::array<Color, 4> kConfettiColours = {Palette::kPrimary, Palette::kStudy, Palette::kHint, Palette::kMiss};

// Info box: a world-space canvas whose box waits at local x -50, so many
// canvas units a local unit that the box sizes of the info box are
// interface-sized. The canvas sits left of the origin so that the parked box
// lies wholly outside the picture's area on any screen (the show places the
// box by world position, so the offset changes nothing else).
constexpr float kInfoCanvasScale = 14.4f;
constexpr float kInfoCanvasX = -576.0f;
constexpr float kInfoDepth = -2.0f;
constexpr int kInfoFontSize = 2;
// Its background is a dark pill round the name, in its own colour: the show
// tints it opaque white, which leaves the sprite's colour, so the white name
// stays readable, and it grows with the name on any screen.
constexpr float kInfoPillHeight = 3.4f;
constexpr float kInfoPillPadding = 1.0f;
constexpr int kInfoSpriteWidth = 96;
constexpr int kInfoSpriteHeight = 48;

// The picture's size in world units: its largest picture, else its colour keys.
Vector2 PictureSize(const GameSceneAssets& assets) {
  Vector2 size;
  for (const auto* pictures : {&assets.frontPictures, &assets.backPictures, &assets.frontBoyPictures}) {
    for (const auto& picture : *pictures) {
      if (!picture) continue;
      const Vector3 drawn = picture->bounds().size();
      size = {std::max(size.x, drawn.x), std::max(size.y, drawn.y)};
    }
  }
  if ((size.x <= 0.0f || size.y <= 0.0f) && assets.keysFront1) {
    constexpr float kKeyUnits = ColorKeyPixel::kPixelsPerUnit * ColorKeyPixel::kColorKeyScale;
    return {static_cast<float>(assets.keysFront1->width()) / kKeyUnits,
            static_cast<float>(assets.keysFront1->height()) / kKeyUnits};
  }
  return size;
}

float LeastCameraSize(const GameSceneAssets& assets) {
  return assets.topic.cameraSize > 0.0f ? assets.topic.cameraSize : BoardBuilder::kDefaultCameraSize;
}

// The main camera with its fixed size; the picture's area moves it and widens its view.
GameObject& MakeCamera(const GameSceneAssets& assets) {
  GameObject& camera = GameObject::Create("Main Camera");
  camera.tag = std::string(engine::kMainCameraTag);
  camera.transform().SetLocalPosition({0.0f, 0.0f, BoardBuilder::kCameraDepth});
  auto& view = camera.AddComponent<engine::Camera>();
  view.orthographicSize = LeastCameraSize(assets);
  view.backgroundColor = Palette::kSkyTop;
  auto& fixedSize = camera.AddComponent<ScaleCameraBiggerSize>();
  fixedSize.maxHeight = static_cast<std::int32_t>(std::lround(LeastCameraSize(assets) * 2.0f * kCameraPixelsPerUnit));
  fixedSize.pixelsToUnits = kCameraPixelsPerUnit;
  return camera;
}

// The mask inside which switched-off sections show darkened: a unit square
// under a holder scaled by 0.01, on the camera, so that it covers what the
// camera shows and moves aside by its slider's share.
AdjustMaskToScreen& MakeSectionsMask(GameObject& camera) {
  constexpr float kMaskHolderScale = 0.01f;
  GameObject& holder = GameObject::Create("MaskHolder", &camera);
  holder.transform().SetLocalPosition({0.0f, 0.0f, -BoardBuilder::kCameraDepth});
  holder.transform().SetLocalScale({kMaskHolderScale, kMaskHolderScale, 1.0f});
  GameObject& mask = GameObject::Create("SectionsMask", &holder);
  mask.AddComponent<engine::SpriteMask>().size = {1.0f, 1.0f};
  return mask.AddComponent<AdjustMaskToScreen>();
}

// The scroll view the size of the camera's view about the world origin, with
// the zoomable panel as its content.
GameObject& MakeScrollView() {
  GameObject& view = GameObject::CreateWith<engine::RectTransform>(GameSceneNames::kScrollViewTag);
  view.tag = GameSceneNames::kScrollViewTag;
  view.AddComponent<engine::Canvas>().renderMode = engine::RenderMode::WorldSpace;
  view.AddComponent<AdjustToScreen>();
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

struct SectionArt {
  std::shared_ptr<engine::Sprite> mark;
  std::shared_ptr<engine::Sprite> line;
  std::shared_ptr<engine::Sprite> leaderDot;
};

// A part of a label's leader, hidden until the label moves off its point.
GameObject& MakeLeaderPart(const std::string& name, GameObject& label, const std::shared_ptr<engine::Sprite>& sprite) {
  GameObject& part = GameObject::Create(name, &label);
  auto& renderer = part.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = sprite;
  renderer.color = kLeaderColour;
  renderer.sortingOrder = kLeaderOrder;
  part.SetActive(false);
  return part;
}

// A label: dark text on a white pill, legible over any colour, with its
// leader line and the dot at the line's end; the view's label layout sizes and places it.
void MakeLabel(const std::string& name, GameObject& root, Vector2 point, LabelLayout& layout, const SectionArt& art) {
  GameObject& label = GameObject::CreateWith<engine::RectTransform>(name, &root);
  label.transform().SetLocalPosition({point.x, point.y, kLabelDepth});
  static_cast<engine::RectTransform&>(label.transform()).SetSizeDelta({LabelLayout::kPillHeight, LabelLayout::kPillHeight});
  label.AddComponent<engine::Canvas>().renderMode = engine::RenderMode::WorldSpace;
  label.AddComponent<Label_ItemViewPresenter>();
  engine::Text& text = InterfaceFactory::PillLabelObject("Pill", label, Placement::Fill(), "", kLabelFontSize);
  text.resizeTextForBestFit = false;
  GameObject& leader = MakeLeaderPart("Leader", label, art.line);
  GameObject& dot = MakeLeaderPart("LeaderDot", label, art.leaderDot);
  layout.Add(label, text, leader, dot, point);
}

// One view of one section: its overlay named after the code (with the view's
// suffix), its label, its hint anchor and, on the front, its marker.
void MakeSectionView(const GameSceneAssets& assets, const std::string& code, const SectionPlacement& placement,
                     GameObject& root, bool back, const SectionArt& art, LabelLayout& labels,
                     InterfaceSizeKeeper& keeper) {
  const auto overlay = assets.overlays.find(placement.overlay);
  if (overlay != assets.overlays.end() && overlay->second) {
    GameObject& image = GameObject::Create(GameSceneNames::SectionImage(code, back), &root);
    image.transform().SetLocalPosition({placement.position.x, placement.position.y, 0.0f});
    auto& renderer = image.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = overlay->second;
    renderer.color = Color::Clear();
    renderer.sortingOrder = kOverlayOrder;
  }
  if (placement.label) MakeLabel(GameSceneNames::Label(code, back), root, *placement.label, labels, art);
  if (placement.hint) {
    GameObject::Create(GameSceneNames::HintAnchor(code, back), &root)
        .transform()
        .SetLocalPosition({placement.hint->x, placement.hint->y, 0.0f});
  }
  if (placement.mark && !back) {
    GameObject& mark = GameObject::Create(GameSceneNames::SectionMark(code), &root);
    mark.transform().SetLocalPosition({placement.mark->x, placement.mark->y, 0.0f});
    auto& renderer = mark.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = art.mark;
    renderer.sortingOrder = kMarkOrder;
    keeper.Keep(mark);
  }
}

// A tap effect: invisible until its animation state plays.
GameObject& MakeEffect(const std::string& name, GameObject& holder, engine::AnimationState animation, Color color,
                       const std::shared_ptr<engine::Sprite>& sprite) {
  GameObject& effect = GameObject::Create(name, &holder);
  auto& renderer = effect.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = sprite;
  renderer.color = Color{color.r, color.g, color.b, 0.0f};
  renderer.sortingOrder = kEffectOrder;
  effect.AddComponent<engine::Animator>().AddState(std::move(animation));
  return effect;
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

engine::ParticleSystem& MakeParticles(GameObject& object, const std::shared_ptr<engine::Sprite>& sprite, Color colour) {
  auto& particles = object.AddComponent<engine::ParticleSystem>();
  particles.sprite = sprite;
  particles.startColor = colour;
  particles.scaleWithTransform = true;
  particles.sortingOrder = kEffectOrder;
  return particles;
}

// Green sparks that fly out of the correct effect each time it plays.
void AddCorrectSparks(GameObject& holder, GameObject& effect, const std::shared_ptr<engine::Sprite>& spark) {
  GameObject& sparks = GameObject::Create("EffectCorrectSparks", &holder);
  auto& particles = MakeParticles(sparks, spark, Palette::kCorrect);
  particles.burstCount = kSparkCount;
  particles.startSpeed = kSparkSpeed;
  particles.startSize = kSparkSize;
  particles.startLifetime = kSparkLifetime;
  particles.duration = kSparkLifetime;
  effect.GetComponent<engine::Animator>()->onPlay.AddPersistentListener(
      [burst = engine::Ref<engine::ParticleSystem>(particles), at = engine::Ref<GameObject>(effect)](const std::string&) {
        if (!burst || !at) return;
        burst->transform().SetPosition(at->transform().position());
        burst->Stop();
        burst->Play();
      });
}

// The hint: active from the start, so the set-up finds it, and showing
// nothing until it plays; then a yellow ring pulses out of it again and again.
// It lies under the zoomable panel, so that it stays on its target while the
// view glides to the target, is panned or zoomed.
GameObject& MakeHintEffect(GameObject& panel, const std::shared_ptr<engine::Sprite>& ring) {
  GameObject& hint = GameObject::Create(GameSceneNames::kEffectHint, &panel);
  auto& particles = MakeParticles(hint, ring, Palette::kHint);
  particles.loop = true;
  particles.burstCount = 1;
  particles.startSpeed = 0.0f;
  particles.startSize = kHintRingSize;
  particles.endSizeFactor = kHintRingGrowth;
  particles.startLifetime = kHintRingLifetime;
  particles.duration = kHintPulseSeconds;
  return hint;
}

// Hidden until a game ends; showing it bursts every colour at once.
GameObject& MakeConfetti(GameObject& holder, const std::shared_ptr<engine::Sprite>& sprite) {
  GameObject& panel = GameObject::Create("ConfettiPanel", &holder);
  int made = 0;
  for (const Color colour : kConfettiColours) {
    for (const float speed : kConfettiSpeeds) {
      GameObject& burst = GameObject::Create("Confetti" + std::to_string(++made), &panel);
      auto& particles = MakeParticles(burst, sprite, colour);
      particles.playOnEnable = true;
      particles.fadeStart = kConfettiFadeStart;
      particles.burstCount = kConfettiPerBurst;
      particles.startSpeed = speed;
      particles.startLifetime = kConfettiLifetime;
      particles.startSize = kConfettiSize;
      particles.duration = kConfettiLifetime;
    }
  }
  return panel;
}

void MakeInfoBox(GameObject& holder) {
  GameObject& canvas = GameObject::CreateWith<engine::RectTransform>("InfoCanvas", &holder);
  canvas.transform().SetLocalScale({kInfoCanvasScale, kInfoCanvasScale, 1.0f});
  canvas.transform().SetLocalPosition({kInfoCanvasX, 0.0f, 0.0f});
  canvas.AddComponent<engine::Canvas>().renderMode = engine::RenderMode::WorldSpace;
  GameObject& box = InterfaceFactory::Rect(
      "InfoBox", canvas, Placement::At({0.5f, 0.5f}, {InfoSectionManager::kParkedLocalX, 0.0f}, InfoSectionManager::kWideScreenSize));
  box.transform().SetLocalPosition({InfoSectionManager::kParkedLocalX, 0.0f, kInfoDepth});

  engine::Image& background =
      InterfaceFactory::ImageObject("Background", box, Placement::At({0.5f, 0.5f}, {}, {0.0f, kInfoPillHeight}), Color::White());
  const float radius = static_cast<float>(kInfoSpriteHeight) * 0.5f;
  auto pill = GameSprites::RoundedBox(kInfoSpriteWidth, kInfoSpriteHeight, Palette::kDarkBox, radius);
  pill->SetBorder({radius, radius, radius, radius});
  background.sprite = pill;
  background.type = engine::Image::Type::Sliced;
  background.pixelsPerUnitMultiplier =
      engine::Image::kReferencePixelsPerUnit * radius / (pill->pixelsPerUnit() * kInfoPillHeight * 0.5f);
  background.raycastTarget = false;
  engine::Text& text = InterfaceFactory::TextObject("InfoText", background.gameObject(), Placement::Fill(), "", kInfoFontSize);
  // The name keeps its size on any screen; its pill grows round it instead.
  text.resizeTextForBestFit = false;
  text.wrap = false;
  text.bold = true;
  text.color = Palette::kTextOnColour;
  auto& fit = background.gameObject().AddComponent<FitWidthToText>();
  fit.text = text;
  fit.padding = kInfoPillPadding;
  fit.minimumWidth = kInfoPillHeight;

  auto& info = box.AddComponent<InfoSectionManager>();
  info.infoSectionText = text;
  info.labelImage = background;
}

}  // namespace

BoardObjects BoardBuilder::Build(const GameSceneAssets& assets) {
  const TopicContent& topic = assets.topic;
  BoardObjects board;
  board.pictureSize = PictureSize(assets);
  board.camera = &MakeCamera(assets);
  board.mask = &MakeSectionsMask(*board.camera);
  GameObject& view = MakeScrollView();

  board.scrollPanel = &GameObject::CreateWith<engine::RectTransform>(GameSceneNames::kScrollPanel, &view);
  auto& scroll = view.AddComponent<InertialScrollRect>();
  scroll.content = static_cast<engine::RectTransform&>(board.scrollPanel->transform());
  // The camera bounds what shows; labels at the picture area's edge lie beyond the view about the origin.
  scroll.clipContent = false;
  board.sizeKeeper = &view.AddComponent<InterfaceSizeKeeper>();

  GameObject& picture = GameObject::Create("BaseImage", board.scrollPanel);
  board.baseImage = &picture.AddComponent<engine::SpriteRenderer>();
  board.baseImage->sortingOrder = kPictureOrder;
  if (!assets.frontPictures.empty()) board.baseImage->sprite = assets.frontPictures.front();
  AddColliders(picture, topic.colliders);

  const SectionArt art{GameSprites::RimmedDot(kMarkPixels, static_cast<float>(kMarkPixels) / kMarkSize, kMarkRimShare, kMarkRim),
                       GameSprites::Solid(), GameSprites::Dot(kDotPixels, static_cast<float>(kDotPixels) / kLeaderDotSize)};
  board.image1 = &GameObject::Create("Image1", board.scrollPanel);
  board.frontLabels = &board.image1->AddComponent<LabelLayout>();
  const bool hasBack = std::any_of(topic.sections.begin(), topic.sections.end(), [](const TopicSection& s) { return s.back.has_value(); }) ||
                       !topic.backPictures.empty() || !topic.keysBack1.empty();
  if (hasBack) {
    board.image2 = &GameObject::Create("Image2", board.scrollPanel);
    board.backLabels = &board.image2->AddComponent<LabelLayout>();
  }
  for (const TopicSection& section : topic.sections) {
    if (section.front) {
      MakeSectionView(assets, section.code, *section.front, *board.image1, false, art, *board.frontLabels, *board.sizeKeeper);
    }
    if (section.back && board.image2) {
      MakeSectionView(assets, section.code, *section.back, *board.image2, true, art, *board.backLabels, *board.sizeKeeper);
    }
  }

  board.pinch = &board.scrollPanel->AddComponent<PinchController>();
  board.pinch->baseImage = *board.baseImage;
  const auto hintRing = GameSprites::Ring(kEffectPixels, static_cast<float>(kEffectPixels), kHintRingThickness);
  board.sizeKeeper->Keep(MakeHintEffect(*board.scrollPanel, hintRing));

  // What else is drawn at the interface's size lies under one holder, kept at the interface's scale.
  GameObject& effects = GameObject::Create("Effects");
  board.sizeKeeper->Keep(effects);
  const auto ring = GameSprites::Ring(kEffectPixels, static_cast<float>(kEffectPixels) / kRingSize, kRingThickness);
  GameObject& correct = MakeEffect(GameSceneNames::kEffectCorrect, effects, CorrectBurst(), Palette::kCorrect, ring);
  const auto spark = GameSprites::Dot(kDotPixels, static_cast<float>(kDotPixels));
  AddCorrectSparks(effects, correct, spark);
  board.effectFail = &MakeEffect(GameSceneNames::kEffectFail, effects, MissPop(), Palette::kMiss,
                                 GameSprites::Cross(kEffectPixels, static_cast<float>(kEffectPixels) / kCrossSize));
  board.confettiPanel = &MakeConfetti(effects, spark);
  GameObject& info = GameObject::Create("InfoHolder");
  board.sizeKeeper->Keep(info);
  MakeInfoBox(info);
  return board;
}

}  // namespace quorvex
