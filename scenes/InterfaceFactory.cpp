/*
 * Builds interface objects in layers: Rect makes a child object and copies a Placement into its
 * rectangle, ShapeObject adds a coloured sliced image, AddShadow adds a shadow, and the public
 * methods combine these into labels, buttons, switches and progress displays. Text and icon
 * buttons both go through ChunkyButton, which names its children with the constants below, and
 * SetButtonStyle later finds the children again by those names. The factory keeps no state of its
 * own between calls. The returned component can sit on a child of the object that got the given
 * name, as with pill labels and progress rings.
 */
#include "scenes/InterfaceFactory.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DropShadow.h"
#include "scenes/kit/ClickPop.h"
#include "scenes/kit/InterfaceSprites.h"
#include "scenes/kit/KitMetrics.h"
#include "scenes/kit/PanelEntrance.h"
#include "scenes/kit/PressDepth.h"
#include "scenes/kit/SwitchKnob.h"

#include <algorithm>

namespace quorvex {
namespace {

using engine::Vector2;

// ChunkyButton creates its children under these names and SetButtonStyle looks them up by the same
// names, so a child that is renamed after creation no longer takes a new style.
constexpr const char* kFaceName = "Face";
constexpr const char* kCaptionName = "Text";
constexpr const char* kIconName = "Icon";
// An icon fills this share of the face's height.
constexpr float kIconShare = 0.6f;
// The thin shadow under a pill label.
constexpr Vector2 kPillShadowOffset{0.0f, -2.0f};
constexpr float kPillShadowSpread = 3.0f;
// Texts shrink to fit their rectangle down to this share of their size.
constexpr float kSmallestFitShare = 0.6f;
// The knob's own shadow.
constexpr Vector2 kKnobShadowOffset{0.0f, -1.0f};
constexpr float kKnobShadowSpread = 3.0f;

// The cast is unchecked, so the object must have a RectTransform as its transform. Objects from
// InterfaceFactory::Rect do, because they are created with one.
engine::RectTransform& RectOf(engine::GameObject& object) { return static_cast<engine::RectTransform&>(object.transform()); }

// A rectangle that fills its parent, inset by `left`, `bottom`, `right`, `top`.
Placement Inset(float left, float bottom, float right, float top) {
  // With anchors on the parent's corners, the size is a difference from the parent's size and the
  // position moves the centre. Inset(0, 8, 0, 0) gives position y 4 and size y -8: the bottom edge
  // rises by 8 and the top edge stays where it was.
  return {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {(left - right) * 0.5f, (bottom - top) * 0.5f},
          {-(left + right), -(bottom + top)}};
}

// Point-anchored controls are at least a fingertip wide and high.
Placement WithTouchSize(Placement placement) {
  // With separate anchors the size is a difference from the parent's, often zero or negative.
  // Raising it to the minimum would push a filling control out past its parent, so such placements
  // pass through unchanged, even when they stretch along one axis only.
  if (placement.anchorMin == placement.anchorMax) {
    placement.size.x = std::max(placement.size.x, KitMetrics::kMinimumTouchSize);
    placement.size.y = std::max(placement.size.y, KitMetrics::kMinimumTouchSize);
  }
  return placement;
}

// The image takes the shape, sliced; without the shape's file it stays a plain colour.
void Shape(engine::Image& image, const char* shape) {
  // The sprite may be null. The image type is set to sliced either way, and the colour given by
  // the caller is then all there is to draw.
  image.sprite = InterfaceSprites::Get().Shape(shape);
  image.type = engine::Image::Type::Sliced;
}

// A soft shadow below the image, when the shadow's sprite is there.
void AddShadow(engine::Image& image, const char* shadowShape, Vector2 offset, float spread) {
  std::shared_ptr<engine::Sprite> sprite = InterfaceSprites::Get().Shape(shadowShape);
  // Without the sprite no DropShadow component is added at all, so code that looks for one on the
  // image must expect null.
  if (sprite == nullptr) return;
  auto& shadow = image.gameObject().AddComponent<engine::DropShadow>();
  shadow.sprite = std::move(sprite);
  shadow.color = Palette::kShadow;
  shadow.offset = offset;
  shadow.spread = spread;
}

engine::Image& ShapeObject(const std::string& name, engine::GameObject& parent, const Placement& placement,
                           engine::Color color, const char* shape) {
  engine::Image& image = InterfaceFactory::Rect(name, parent, placement).AddComponent<engine::Image>();
  image.color = color;
  Shape(image, shape);
  return image;
}

engine::Text& Caption(engine::GameObject& holder, const Placement& placement, const std::string& text,
                      const ButtonStyle& style) {
  engine::Text& caption = InterfaceFactory::TextObject(kCaptionName, holder, placement, text, TypeScale::kButton);
  caption.bold = true;
  // TextObject has already set the general text colour, so the style's colour has to be written
  // after that call. The same holds for the bold and wrap settings.
  caption.color = style.text;
  caption.wrap = false;
  return caption;
}

// The parts of a chunky button on `object`: its own image is the band, the
// child "Face" lies over all of it but the band's depth at the bottom; the
// caption and the icon sit on the face and go down with it when pressed.
engine::Button& ChunkyButton(engine::GameObject& object, const std::string& caption, const ButtonStyle& style,
                             std::string_view icon, const char* shape, const char* shadowShape) {
  const float depth = KitMetrics::kBandDepth;
  engine::Image& band = object.AddComponent<engine::Image>();
  band.color = style.band;
  Shape(band, shape);
  AddShadow(band, shadowShape, KitMetrics::kShadowOffset, KitMetrics::kShadowSpread);
  engine::Button& button = object.AddComponent<engine::Button>();
  auto& press = object.AddComponent<PressDepth>();
  object.AddComponent<ClickPop>();

  // The face is inset by the band's depth at the bottom, which leaves a strip of the object's own
  // image visible there. It takes no pointer hits, so they are left to the band image on the
  // object that carries the Button.
  engine::Image& face = ShapeObject(kFaceName, object, Inset(0.0f, depth, 0.0f, 0.0f), style.face, shape);
  face.raycastTarget = false;
  // The face, icon and caption are siblings, not nested, so a part moves on a press only if it is
  // listed here. A new part that should go down with the face needs its own entry.
  press.movingParts.emplace_back(RectOf(face.gameObject()));

  // The rectangle is measured once, now, and the icon's size and height are fixed from it. The
  // object must therefore be placed already, and for a stretched button the parent must have its
  // final size.
  const engine::Rect bounds = RectOf(object).rect();
  const float faceHeight = bounds.height - depth;
  const float iconSize = faceHeight * kIconShare;
  float captionLeft = KitMetrics::kButtonPadding;
  if (!icon.empty()) {
    const bool alone = caption.empty();
    // Both placements anchor at the button's bottom edge, so the middle of the face is the depth
    // plus half the face's height. With a height of 108 and a depth of 8 the face is 100 high, the
    // icon 60, and its centre lies 58 above the bottom. Without a caption the icon is centred
    // across; otherwise its left edge starts at the padding.
    const Placement iconPlace = alone ? Placement{{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, depth + faceHeight * 0.5f}, {iconSize, iconSize}}
                                      : Placement{{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.5f},
                                                  {KitMetrics::kButtonPadding, depth + faceHeight * 0.5f}, {iconSize, iconSize}};
    engine::Image& image = InterfaceFactory::IconObject(kIconName, object, iconPlace, icon, style.text);
    press.movingParts.emplace_back(RectOf(image.gameObject()));
    // The caption's area starts after the icon and its gap, and the text is centred in what
    // remains, not in the whole button.
    captionLeft += iconSize + KitMetrics::kButtonIconGap;
  }
  // A button with neither caption nor icon still gets its "Text" child, so a caption can be filled
  // in later. An icon without a caption gets no such child.
  if (!caption.empty() || icon.empty()) {
    engine::Text& text = Caption(object, Inset(captionLeft, depth, KitMetrics::kButtonPadding, 0.0f), caption, style);
    press.movingParts.emplace_back(RectOf(text.gameObject()));
  }
  return button;
}

}  // namespace

Placement Placement::At(engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size) {
  return {anchor, anchor, {0.5f, 0.5f}, position, size};
}

Placement Placement::Fill(float margin) {
  // The size is a difference from the parent's: a margin of 10 in a parent 200 wide gives -20,
  // which is a width of 180.
  return {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {-2.0f * margin, -2.0f * margin}};
}

engine::GameObject& InterfaceFactory::Rect(const std::string& name, engine::GameObject& parent, const Placement& placement) {
  // Creating the object with a RectTransform is what makes the unchecked cast in RectOf valid.
  engine::GameObject& object = engine::GameObject::CreateWith<engine::RectTransform>(name, &parent);
  // The layer is copied once. Changing the parent's layer afterwards does not reach children that
  // already exist.
  object.layer = parent.layer;
  engine::RectTransform& rect = RectOf(object);
  rect.SetAnchorMin(placement.anchorMin);
  rect.SetAnchorMax(placement.anchorMax);
  rect.SetPivot(placement.pivot);
  rect.SetAnchoredPosition(placement.position);
  rect.SetSizeDelta(placement.size);
  return object;
}

engine::Image& InterfaceFactory::ImageObject(const std::string& name, engine::GameObject& parent,
                                             const Placement& placement, engine::Color color) {
  return ShapeObject(name, parent, placement, color, InterfaceSprites::kRounded);
}

engine::Text& InterfaceFactory::TextObject(const std::string& name, engine::GameObject& parent,
                                           const Placement& placement, const std::string& text, int fontSize) {
  engine::Text& element = Rect(name, parent, placement).AddComponent<engine::Text>();
  element.text = text;
  element.fontSize = fontSize;
  element.color = Palette::kText;
  element.alignment = engine::TextAnchor::MiddleCenter;
  // Text lets pointer hits through, so a caption does not take the tap meant for the control
  // beneath it.
  element.raycastTarget = false;
  // Long words of some languages shrink instead of running out of their place.
  element.resizeTextForBestFit = true;
  // The cast drops the fraction: a font size of 24 gives 14.4 and so a minimum of 14. The lower
  // bound of 1 matters for a font size of 1, which would otherwise give 0.
  element.resizeTextMinSize = std::max(1, static_cast<int>(static_cast<float>(fontSize) * kSmallestFitShare));
  return element;
}

engine::Button& InterfaceFactory::ButtonObject(const std::string& name, engine::GameObject& parent,
                                               const Placement& placement, const std::string& caption) {
  return ButtonObject(name, parent, placement, caption, ButtonStyle::Neutral());
}

engine::Button& InterfaceFactory::ButtonObject(const std::string& name, engine::GameObject& parent,
                                               const Placement& placement, const std::string& caption,
                                               const ButtonStyle& style, std::string_view icon) {
  // The touch size is applied before the object is made, so ChunkyButton measures the enlarged
  // rectangle and scales the icon to it.
  return ChunkyButton(Rect(name, parent, WithTouchSize(placement)), caption, style, icon, InterfaceSprites::kRounded,
                      InterfaceSprites::kShadow);
}

engine::Button& InterfaceFactory::IconButtonObject(const std::string& name, engine::GameObject& parent,
                                                   const Placement& placement, std::string_view icon,
                                                   const ButtonStyle& style) {
  // The empty caption makes ChunkyButton centre the icon on the face. The circle shape needs the
  // matching round shadow.
  return ChunkyButton(Rect(name, parent, WithTouchSize(placement)), "", style, icon, InterfaceSprites::kCircle,
                      InterfaceSprites::kRoundShadow);
}

void InterfaceFactory::SetButtonStyle(engine::Button& button, const ButtonStyle& style) {
  engine::GameObject& object = button.gameObject();
  // The band is the image on the button object itself, while the other colours belong to named
  // children. Parts that a button does not have are skipped, such as the "Text" child of an icon
  // button, and the icon takes the caption's colour just as it did at creation.
  if (auto* band = object.GetComponent<engine::Image>()) band->color = style.band;
  if (engine::GameObject* face = object.FindChild(kFaceName)) {
    if (auto* image = face->GetComponent<engine::Image>()) image->color = style.face;
  }
  if (engine::GameObject* caption = object.FindChild(kCaptionName)) {
    if (auto* text = caption->GetComponent<engine::Text>()) text->color = style.text;
  }
  if (engine::GameObject* icon = object.FindChild(kIconName)) {
    if (auto* image = icon->GetComponent<engine::Image>()) image->color = style.text;
  }
}

engine::Toggle& InterfaceFactory::ToggleObject(const std::string& name, engine::GameObject& parent,
                                               const Placement& placement, const std::string& caption, bool isOn) {
  engine::GameObject& object = Rect(name, parent, WithTouchSize(placement));
  // This is the one image of the control whose raycastTarget is not turned off. The track,
  // checkmark, knob and label all let hits through, so the whole row answers a tap, not just the
  // switch.
  engine::Image& row = object.AddComponent<engine::Image>();
  row.color = Palette::kNeutral;
  Shape(row, InterfaceSprites::kRounded);

  const Vector2 size = KitMetrics::kSwitchSize;
  const float inset = KitMetrics::kSwitchKnobInset;
  // Anchor and pivot are both at the middle of the right edge, so the switch keeps its distance
  // from that edge whatever the row's width.
  engine::GameObject& track =
      Rect("Switch", object, {{1.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.5f}, {-KitMetrics::kButtonPadding, 0.0f}, size});
  ShapeObject("Track", track, Placement::Fill(), Palette::kProgressTrack, InterfaceSprites::kCircle).raycastTarget = false;
  // It has the same rectangle as the grey track and is made after it, so it covers the track
  // completely while it is shown.
  engine::Image& on = ShapeObject("Checkmark", track, Placement::Fill(), Palette::kPrimary, InterfaceSprites::kCircle);
  on.raycastTarget = false;
  const float knobSize = size.y - 2.0f * inset;
  // This is how far the knob's centre moves from the middle to either end, leaving the inset free.
  // A switch of 60 by 32 with an inset of 4 has a knob of 24 and a travel of 14: the knob's edge
  // reaches 26 of the 30 units from the middle.
  const float travel = (size.x - knobSize) * 0.5f - inset;
  engine::Image& knob =
      ShapeObject("Knob", track, Placement::At({0.5f, 0.5f}, {-travel, 0.0f}, {knobSize, knobSize}), Palette::kPanel,
                  InterfaceSprites::kCircle);
  knob.raycastTarget = false;
  AddShadow(knob, InterfaceSprites::kRoundShadow, kKnobShadowOffset, kKnobShadowSpread);

  if (!caption.empty()) {
    // The right inset covers the switch, the padding outside it and one more padding as a gap.
    // With a padding of 20 and a switch 60 wide the label ends 100 before the row's right edge.
    engine::Text& label = TextObject("Label", object,
                                     Inset(KitMetrics::kButtonPadding, 0.0f, 2.0f * KitMetrics::kButtonPadding + size.x, 0.0f),
                                     caption);
    label.alignment = engine::TextAnchor::MiddleLeft;
  }
  engine::Toggle& toggle = object.AddComponent<engine::Toggle>();
  // The graphic is assigned before the state is set, so that the toggle already knows what to show
  // or hide. Setting the state without notifying keeps construction from looking like a user's
  // change.
  toggle.graphic = on;
  toggle.SetIsOnWithoutNotify(isOn);
  auto& slide = object.AddComponent<SwitchKnob>();
  slide.knob = RectOf(knob.gameObject());
  // The knob is created at the off end whatever `isOn` says. These two values are the ends that
  // SwitchKnob works between, measured from the middle of the switch.
  slide.offX = -travel;
  slide.onX = travel;
  return toggle;
}

engine::Image& InterfaceFactory::BackgroundObject(const std::string& name, engine::GameObject& parent) {
  engine::Image& sky = Rect(name, parent, Placement::Fill()).AddComponent<engine::Image>();
  // The sprite is set directly and not through ShapeObject, because the picture is not to be drawn
  // as a sliced shape.
  sky.sprite = InterfaceSprites::Get().Shape(InterfaceSprites::kSky);
  // Without its picture the sky is its lighter end.
  sky.color = sky.sprite != nullptr ? Palette::kPanel : Palette::kSkyBottom;
  sky.raycastTarget = false;
  return sky;
}

engine::Image& InterfaceFactory::PanelObject(const std::string& name, engine::GameObject& parent,
                                             const Placement& placement) {
  engine::Image& panel = CardObject(name, parent, placement);
  // The group is added first, so it is already on the object when PanelEntrance arrives.
  panel.gameObject().AddComponent<engine::CanvasGroup>();
  panel.gameObject().AddComponent<PanelEntrance>();
  return panel;
}

engine::Image& InterfaceFactory::CardObject(const std::string& name, engine::GameObject& parent,
                                            const Placement& placement, engine::Color color) {
  // The card's image keeps its raycastTarget setting, unlike the labels and icons, which turn
  // theirs off.
  engine::Image& card = ImageObject(name, parent, placement, color);
  AddShadow(card, InterfaceSprites::kShadow, KitMetrics::kShadowOffset, KitMetrics::kShadowSpread);
  return card;
}

engine::Text& InterfaceFactory::HeadingObject(const std::string& name, engine::GameObject& parent,
                                              const Placement& placement, const std::string& text, int fontSize) {
  engine::Text& heading = TextObject(name, parent, placement, text, fontSize);
  heading.font = engine::TextFont::Heading;
  return heading;
}

engine::Text& InterfaceFactory::PillLabelObject(const std::string& name, engine::GameObject& parent,
                                                const Placement& placement, const std::string& text, int fontSize) {
  // The given name goes to the pill, but the returned text is its child. To move, hide or destroy
  // the whole label, a caller has to go through the text's parent.
  engine::Image& pill = ShapeObject(name, parent, placement, Palette::kPanel, InterfaceSprites::kCircle);
  pill.raycastTarget = false;
  AddShadow(pill, InterfaceSprites::kRoundShadow, kPillShadowOffset, kPillShadowSpread);
  // LabelLayout adds the same padding twice to a name's width when it sizes a label, so the two
  // must keep using the same constant for the text to fit.
  const float padding = KitMetrics::kPillPadding;
  engine::Text& label = TextObject("Text", pill.gameObject(), Inset(padding, 0.0f, padding, 0.0f), text, fontSize);
  label.bold = true;
  label.wrap = false;
  return label;
}

engine::Text& InterfaceFactory::OutlinedLabelObject(const std::string& name, engine::GameObject& parent,
                                                    const Placement& placement, const std::string& text, int fontSize) {
  engine::Text& label = TextObject(name, parent, placement, text, fontSize);
  label.bold = true;
  label.color = Palette::kTextOnColour;
  label.outlineWidth = KitMetrics::kTextOutlineWidth;
  label.outlineColor = Palette::kTextOutline;
  return label;
}

engine::Image& InterfaceFactory::IconObject(const std::string& name, engine::GameObject& parent,
                                            const Placement& placement, std::string_view icon, engine::Color color) {
  engine::Image& image = Rect(name, parent, placement).AddComponent<engine::Image>();
  image.sprite = InterfaceSprites::Get().Icon(icon);
  // An icon that is not square fits inside the given rectangle instead of being stretched to it.
  image.preserveAspect = true;
  image.color = color;
  image.raycastTarget = false;
  return image;
}

engine::Slider& InterfaceFactory::ProgressBarObject(const std::string& name, engine::GameObject& parent,
                                                    const Placement& placement, float value) {
  engine::GameObject& object = Rect(name, parent, placement);
  ShapeObject("Background", object, Placement::Fill(), Palette::kProgressTrack, InterfaceSprites::kCircle).raycastTarget = false;
  // The fill gets a parent of its own with the bar's full rectangle, which is the space the
  // slider's fill is laid out in.
  engine::GameObject& area = Rect("Fill Area", object, Placement::Fill());
  engine::Image& fill = ShapeObject("Fill", area, Placement::Fill(), Palette::kProgressFill, InterfaceSprites::kCircle);
  fill.raycastTarget = false;
  engine::Slider& slider = object.AddComponent<engine::Slider>();
  slider.interactable = false;
  slider.fillRect = RectOf(fill.gameObject());
  slider.SetValueWithoutNotify(value);
  // The value was set without notifying, so the visuals are refreshed explicitly. The fill
  // rectangle must be assigned by then.
  slider.UpdateVisuals();
  return slider;
}

engine::Image& InterfaceFactory::ProgressRingObject(const std::string& name, engine::GameObject& parent,
                                                    const Placement& placement, float amount) {
  engine::GameObject& object = Rect(name, parent, placement);
  // Track and fill share one sprite and equal rectangles, so the coloured part lies exactly over
  // the grey ring.
  std::shared_ptr<engine::Sprite> ring = InterfaceSprites::Get().Shape(InterfaceSprites::kRing);
  engine::Image& track = Rect("Track", object, Placement::Fill()).AddComponent<engine::Image>();
  track.sprite = ring;
  track.preserveAspect = true;
  track.color = Palette::kProgressTrack;
  track.raycastTarget = false;
  engine::Image& fill = Rect("Fill", object, Placement::Fill()).AddComponent<engine::Image>();
  fill.sprite = ring;
  fill.preserveAspect = true;
  fill.color = Palette::kProgressFill;
  fill.type = engine::Image::Type::Filled;
  // The fill runs clockwise from the top, so an amount of 0.25 colours the quarter from the top to
  // the right.
  fill.fillMethod = engine::Image::FillMethod::Radial360;
  fill.fillOrigin = static_cast<int>(engine::Image::Origin360::Top);
  fill.fillClockwise = true;
  fill.raycastTarget = false;
  fill.SetFillAmount(amount);
  // The fill image is returned so that a caller can change the amount later. The object with the
  // given name is its parent.
  return fill;
}

}  // namespace quorvex
