#include "scenes/MenuWidgets.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "scenes/GeneratedSprites.h"
#include "scenes/Palette.h"
#include "shell/LocalizedText.h"

namespace quorvex {
namespace {

using engine::GameObject;
using engine::Vector2;

constexpr Vector2 kReferenceResolution{1280.0f, 720.0f};
constexpr float kMatchWidthOrHeight = 0.5f;
constexpr float kButtonBand = 5.0f;
constexpr float kPanelBand = 6.0f;
constexpr float kPanelInset = 24.0f;
constexpr float kHeaderHeight = 72.0f;
constexpr Vector2 kHeaderButtonSize{56.0f, 56.0f};
constexpr float kIconShare = 0.62f;
constexpr float kRowIconSize = 40.0f;
constexpr float kCheckBoxSize = 40.0f;
constexpr float kCheckInset = 6.0f;
constexpr float kFieldPadding = 16.0f;

engine::RectTransform& RectOf(GameObject& object) { return static_cast<engine::RectTransform&>(object.transform()); }

// Fills the parent but leaves `bottom` units free at its lower edge.
Placement FillAbove(float bottom) {
  return {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, bottom * 0.5f}, {0.0f, -bottom}};
}

// A strip `height` units high along the parent's lower edge.
Placement BottomStrip(float height) { return {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {}, {0.0f, height}}; }

}  // namespace

const FaceColors MenuWidgets::kPrimary{palette::kPrimary, palette::kPrimaryBand, palette::kTextOnColour};
const FaceColors MenuWidgets::kNeutral{palette::kNeutral, palette::kNeutralBand, palette::kNeutralText};
const FaceColors MenuWidgets::kPanelFace{palette::kPanel, palette::kNeutralBand, palette::kText};

GameObject& MenuWidgets::Canvas(const std::string& name, int sortingOrder) {
  GameObject& canvas = GameObject::CreateWith<engine::RectTransform>(name);
  canvas.layer = engine::kLayerUI;
  canvas.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
  auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
  scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = kReferenceResolution;
  scaler.matchWidthOrHeight = kMatchWidthOrHeight;
  return canvas;
}

engine::TweenAnimation& MenuWidgets::NamedTween(GameObject& object, const char* id, engine::TweenAnimationKind kind,
                                                engine::TweenAnimation::Value from, engine::TweenAnimation::Value to,
                                                float seconds, engine::Ease ease) {
  auto& tween = object.AddComponent<engine::TweenAnimation>();
  tween.id = id;
  tween.kind = kind;
  tween.from = from;
  tween.to = to;
  tween.duration = seconds;
  tween.ease = ease;
  tween.autoPlay = false;
  return tween;
}

engine::Text& MenuWidgets::PlainText(const std::string& name, GameObject& parent, const Placement& placement,
                                     const std::string& text, int fontSize, engine::Color color,
                                     engine::TextAnchor alignment) {
  engine::Text& label = InterfaceFactory::TextObject(name, parent, placement, text, fontSize);
  label.color = color;
  label.alignment = alignment;
  return label;
}

engine::Text& MenuWidgets::TermText(const std::string& name, GameObject& parent, const Placement& placement,
                                    const std::string& term, int fontSize, engine::Color color,
                                    engine::TextAnchor alignment) {
  engine::Text& label = PlainText(name, parent, placement, term, fontSize, color, alignment);
  label.gameObject().AddComponent<LocalizedText>().term = term;
  return label;
}

GameObject& MenuWidgets::Slab(const std::string& name, GameObject& parent, const Placement& placement,
                              const FaceColors& colors, float band) {
  // The face colour fills the whole rectangle and the band is laid over its
  // lower edge: each pixel is drawn once but for the band.
  engine::Image& face = InterfaceFactory::ImageObject(name, parent, placement, colors.face);
  engine::Image& strip = InterfaceFactory::ImageObject("Band", face.gameObject(), BottomStrip(band), colors.band);
  strip.raycastTarget = false;
  InterfaceFactory::Rect("Face", face.gameObject(), FillAbove(band));
  return face.gameObject();
}

engine::Button& MenuWidgets::TermButton(const std::string& name, GameObject& parent, const Placement& placement,
                                        const std::string& term, const FaceColors& colors, int fontSize) {
  engine::Button& button = PlainButton(name, parent, placement, term, colors, fontSize);
  engine::Text::FindInChildren(button.gameObject())->gameObject().AddComponent<LocalizedText>().term = term;
  return button;
}

engine::Button& MenuWidgets::PlainButton(const std::string& name, GameObject& parent, const Placement& placement,
                                         const std::string& caption, const FaceColors& colors, int fontSize) {
  engine::Button& button = InterfaceFactory::ButtonObject(name, parent, placement, caption);
  GameObject& object = button.gameObject();
  object.GetComponent<engine::Image>()->color = colors.face;
  engine::Text* label = engine::Text::FindInChildren(object);
  engine::Image& strip = InterfaceFactory::ImageObject("Band", object, BottomStrip(kButtonBand), colors.band);
  strip.raycastTarget = false;
  // The caption is drawn over the face, centred on it.
  label->gameObject().SetParent(&object, false);
  RectOf(label->gameObject()).SetAnchoredPosition({0.0f, kButtonBand * 0.5f});
  RectOf(label->gameObject()).SetSizeDelta({-2.0f * kButtonBand, -kButtonBand});
  label->fontSize = fontSize;
  label->color = colors.text;
  return button;
}

engine::Image& MenuWidgets::Picture(const std::string& name, GameObject& parent, const Placement& placement,
                                    const std::shared_ptr<engine::Sprite>& sprite) {
  engine::Image& image = InterfaceFactory::ImageObject(name, parent, placement, engine::Color::White());
  image.sprite = sprite;
  image.preserveAspect = true;
  image.raycastTarget = false;
  if (sprite == nullptr) image.color = engine::Color::Clear();
  return image;
}

engine::Button& MenuWidgets::IconButton(const std::string& name, GameObject& parent, const Placement& placement,
                                        const std::shared_ptr<engine::Sprite>& icon, const std::string& glyph,
                                        const FaceColors& colors) {
  GameObject& object = Slab(name, parent, placement, colors, kButtonBand);
  const Placement iconPlace{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, kButtonBand * 0.5f},
                            placement.size * kIconShare};
  if (icon) {
    Picture("Icon", object, iconPlace, icon);
  } else {
    PlainText("Glyph", object, {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, kButtonBand * 0.5f}, {0.0f, -kButtonBand}},
              glyph, kButtonFontSize, colors.text);
  }
  return object.AddComponent<engine::Button>();
}

const std::shared_ptr<engine::Sprite>& MenuWidgets::CheckMark() {
  static const std::shared_ptr<engine::Sprite> mark = GeneratedSprites::CheckBadge(palette::kPrimary);
  return mark;
}

engine::Toggle& MenuWidgets::SwitchRow(const std::string& name, GameObject& parent, const Placement& placement,
                                       const std::string& term, const std::shared_ptr<engine::Sprite>& icon) {
  return CheckRow(name, parent, placement, term, true, icon);
}

engine::Toggle& MenuWidgets::OptionRow(const std::string& name, GameObject& parent, const Placement& placement,
                                       const std::string& text) {
  return CheckRow(name, parent, placement, text, false, nullptr);
}

engine::Toggle& MenuWidgets::CheckRow(const std::string& name, GameObject& parent, const Placement& placement,
                                      const std::string& label, bool labelIsTerm,
                                      const std::shared_ptr<engine::Sprite>& icon) {
  GameObject& row = Slab(name, parent, placement, kNeutral, kButtonBand);
  const float middle = kButtonBand * 0.5f;
  float labelLeft = kFieldPadding * 1.5f;
  if (icon) {
    Picture("Icon", row, {{0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {kFieldPadding, middle}, {kRowIconSize, kRowIconSize}}, icon);
    labelLeft = kFieldPadding * 2.0f + kRowIconSize;
  }
  const Placement labelPlace{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.5f}, {labelLeft, middle},
                             {-labelLeft - kCheckBoxSize - 2.0f * kFieldPadding, -kButtonBand}};
  if (labelIsTerm) {
    TermText("Label", row, labelPlace, label, kBodyFontSize, palette::kText, engine::TextAnchor::MiddleLeft);
  } else {
    PlainText("Label", row, labelPlace, label, kBodyFontSize, palette::kText, engine::TextAnchor::MiddleLeft);
  }
  // An empty ring while off; the check mark, the toggle's one graphic, covers it while on.
  engine::Image& box = InterfaceFactory::ImageObject(
      "Box", row, {{1.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.5f}, {-kFieldPadding, middle}, {kCheckBoxSize, kCheckBoxSize}},
      palette::kNeutralBand);
  box.sprite = GeneratedSprites::Disc();
  box.raycastTarget = false;
  engine::Image& hole = InterfaceFactory::ImageObject("Hole", box.gameObject(), Placement::Fill(kCheckInset * 0.5f), palette::kPanel);
  hole.sprite = GeneratedSprites::Disc();
  hole.raycastTarget = false;
  engine::Image& mark = InterfaceFactory::ImageObject("Checkmark", box.gameObject(), Placement::Fill(), engine::Color::White());
  mark.sprite = CheckMark();
  mark.raycastTarget = false;
  engine::Toggle& toggle = row.AddComponent<engine::Toggle>();
  toggle.graphic = mark;
  return toggle;
}

engine::InputField& MenuWidgets::TextField(const std::string& name, GameObject& parent, const Placement& placement,
                                           const std::string& placeholderTerm) {
  GameObject& object = Slab(name, parent, placement, {palette::kNeutral, palette::kNeutralBand, palette::kText}, 3.0f);
  const Placement inside{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 1.5f}, {-2.0f * kFieldPadding, -3.0f}};
  engine::Text& placeholder =
      TermText("Placeholder", object, inside, placeholderTerm, kBodyFontSize, palette::kSubtleText, engine::TextAnchor::MiddleLeft);
  engine::Text& text = PlainText("Text", object, inside, "", kBodyFontSize, palette::kText, engine::TextAnchor::MiddleLeft);
  text.wrap = false;
  engine::InputField& field = object.AddComponent<engine::InputField>();
  field.textComponent = text;
  field.placeholder = placeholder;
  return field;
}

GameObject& MenuWidgets::Overlay(const std::string& name, GameObject& parent, Vector2 size) {
  engine::Image& backdrop = InterfaceFactory::ImageObject(name, parent, Placement::Fill(), palette::kBackdrop);
  GameObject& panel = Slab("Panel", backdrop.gameObject(), Placement::At({0.5f, 0.5f}, {}, size), kPanelFace, kPanelBand);
  backdrop.gameObject().SetActive(false);
  return *panel.FindChild("Face");
}

engine::Button& MenuWidgets::PanelHeader(GameObject& panel, const std::string& term, const std::string& backName,
                                         const std::shared_ptr<engine::Sprite>& backIcon) {
  const Vector2 top{0.5f, 1.0f};
  // Across the top, beside the button, so it stays centred whatever the panel's width.
  const Vector2 topLeft{0.0f, 1.0f};
  const Vector2 topRight{1.0f, 1.0f};
  TermText("Heading", panel, {topLeft, topRight, top, {0.0f, -12.0f}, {-4.0f * kHeaderButtonSize.x, kHeaderHeight - 12.0f}},
           term, kHeadingFontSize, palette::kText);
  return IconButton(backName, panel, {topLeft, topLeft, topLeft, {kPanelInset * 0.5f, -kPanelInset * 0.5f}, kHeaderButtonSize},
                    backIcon, "\u2190", kNeutral);
}

}  // namespace quorvex
