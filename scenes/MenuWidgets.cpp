/*
 * Assembles the recurring pieces of the menus: canvases, tweens, texts, buttons, rows, overlays
 * and split panels. Most builders take a name, a parent and a placement, let InterfaceFactory
 * create the basic object, then adjust it and return the component or object a caller goes on to
 * fill. Those taking a term also attach LocalizedText, while those taking plain text leave the
 * string as given. Some parts are reached again through their child names, so the names here must
 * match the ones the factory gives.
 */
#include "scenes/MenuWidgets.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "layout/AdjustGridLayoutCellSize.h"
#include "layout/CanvasScaler_Controller.h"
#include "layout/SplitPanelViewPresenter.h"
#include "scenes/kit/InterfaceSprites.h"
#include "scenes/kit/KitMetrics.h"
#include "scenes/kit/PanelFit.h"
#include "shell/LocalizedText.h"

namespace quorvex {
namespace {

using engine::GameObject;
using engine::Vector2;

// Child names looked up in buttons made by InterfaceFactory. If the factory names them otherwise,
// the lookups below find nothing.
constexpr const char* kFaceName = "Face";
constexpr const char* kCaptionName = "Text";
constexpr float kHeaderHeight = 72.0f;
constexpr float kHeaderInset = 12.0f;
constexpr Vector2 kHeaderButtonSize{56.0f, 56.0f};
constexpr float kRowIconSize = 36.0f;
constexpr float kCheckSize = 30.0f;
constexpr float kBadgeIconShare = 0.58f;

// The cast is unchecked, so the object must have been created with a RectTransform, as Canvas does
// for its own.
engine::RectTransform& RectOf(GameObject& object) { return static_cast<engine::RectTransform&>(object.transform()); }

// The term serves both as the text shown at first and as the key kept by LocalizedText. Call it
// once for a text, because each call adds another component.
void Translate(engine::Text& text, const std::string& term) {
  text.text = term;
  text.gameObject().AddComponent<LocalizedText>().term = term;
}

}  // namespace

// Makes an object with no parent. The scaler starts with one match value, and the controller
// receives separate ones for portrait, landscape tablet and landscape mobile, so a change to the
// scaling has to be made in both places.
GameObject& MenuWidgets::Canvas(const std::string& name, int sortingOrder) {
  GameObject& canvas = GameObject::CreateWith<engine::RectTransform>(name);
  canvas.layer = engine::kLayerUI;
  canvas.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
  auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
  scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = KitMetrics::kReferenceResolution;
  scaler.matchWidthOrHeight = KitMetrics::kMatchWidthOrHeight;
  auto& aspect = canvas.AddComponent<CanvasScaler_Controller>();
  aspect.aspectRatioPortrait = KitMetrics::kMatchPortrait;
  aspect.aspectRatioLandscapeTablet = KitMetrics::kMatchLandscapeTablet;
  aspect.aspectRationLandscapeMobile = KitMetrics::kMatchLandscapeMobile;
  return canvas;
}

// Adds a new tween at each call, so one object can hold several, such as a pair for showing and
// hiding, told apart by id. With autoPlay off, the tween waits to be started, and the object is
// not moved to the starting value here.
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

// Use this for text that must not be translated, such as names or typed input. Colour and
// alignment are set after the factory has made the text, so they replace whatever it chose.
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
  Translate(label, term);
  return label;
}

engine::Text& MenuWidgets::TermHeading(const std::string& name, GameObject& parent, const Placement& placement,
                                       const std::string& term, int fontSize) {
  engine::Text& heading = InterfaceFactory::HeadingObject(name, parent, placement, term, fontSize);
  Translate(heading, term);
  return heading;
}

// The factory puts the caption on a child object, so the translation is attached there and not to
// the button. The child must exist and hold a Text, since both are dereferenced at once.
engine::Button& MenuWidgets::TermButton(const std::string& name, GameObject& parent, const Placement& placement,
                                        const std::string& term, const ButtonStyle& style, std::string_view icon) {
  engine::Button& button = InterfaceFactory::ButtonObject(name, parent, placement, term, style, icon);
  Translate(*button.gameObject().FindChild(kCaptionName)->GetComponent<engine::Text>(), term);
  return button;
}

// Works on buttons whose face is a direct lookup away under the factory's name. A button without
// that child must not be passed in.
GameObject& MenuWidgets::ButtonFace(engine::Button& button) { return *button.gameObject().FindChild(kFaceName); }

// Gives a button whose caption is switched off, leaving the caller to add its own content. Unlike
// in TermButton, a missing caption is tolerated here.
engine::Button& MenuWidgets::ContentButton(const std::string& name, GameObject& parent, const Placement& placement,
                                           const ButtonStyle& style) {
  engine::Button& button = InterfaceFactory::ButtonObject(name, parent, placement, "", style);
  // The empty caption has nothing to show.
  if (GameObject* caption = button.gameObject().FindChild(kCaptionName)) caption->SetActive(false);
  return button;
}

engine::Image& MenuWidgets::Picture(const std::string& name, GameObject& parent, const Placement& placement,
                                    const std::shared_ptr<engine::Sprite>& sprite) {
  engine::Image& image = InterfaceFactory::Rect(name, parent, placement).AddComponent<engine::Image>();
  image.sprite = sprite;
  image.preserveAspect = true;
  image.raycastTarget = false;
  // An image without a sprite would show as a plain rectangle, so it is made transparent instead.
  // Code that assigns a sprite later must also set the colour back to white, or the picture stays
  // invisible.
  image.color = sprite != nullptr ? engine::Color::White() : engine::Color::Clear();
  return image;
}

engine::Image& MenuWidgets::Badge(const std::string& name, GameObject& parent, const Placement& placement,
                                  engine::Color color, std::string_view icon) {
  engine::Image& badge = InterfaceFactory::Rect(name, parent, placement).AddComponent<engine::Image>();
  badge.sprite = InterfaceSprites::Get().Shape(InterfaceSprites::kCircle);
  badge.type = engine::Image::Type::Sliced;
  badge.color = color;
  badge.raycastTarget = false;
  // The icon takes 0.58 of the badge in both directions: on a badge 100 wide it is 58 by 58. Its
  // corners then lie about 41 from the centre, inside the circle's radius of 50.
  InterfaceFactory::IconObject("Icon", badge.gameObject(),
                               Placement::At(anchor::kCentre, {}, placement.size * kBadgeIconShare), icon);
  return badge;
}

engine::Toggle& MenuWidgets::SwitchRow(const std::string& name, GameObject& parent, const Placement& placement,
                                       const std::string& term, std::string_view icon) {
  engine::Toggle& toggle = InterfaceFactory::ToggleObject(name, parent, placement, term, false);
  GameObject& row = toggle.gameObject();
  const float padding = KitMetrics::kButtonPadding;
  InterfaceFactory::IconObject(
      "Icon", row, {anchor::kLeft, anchor::kLeft, anchor::kLeft, {padding, 0.0f}, {kRowIconSize, kRowIconSize}}, icon,
      Palette::kStudy);
  engine::Text& label = *row.FindChild("Label")->GetComponent<engine::Text>();
  auto& rect = RectOf(label.gameObject());
  // Moves just the label's left edge, past the icon with a padding on both sides of it, and keeps
  // the lower offset as the factory set it. With a padding of 10, the icon covers 10 to 46 and the
  // label begins at 56.
  rect.SetOffsetMin({2.0f * padding + kRowIconSize, rect.offsetMin().y});
  Translate(label, term);
  return toggle;
}

// Builds its toggle from an image, a label and a mark rather than through ToggleObject, and leaves
// the text untranslated.
engine::Toggle& MenuWidgets::OptionRow(const std::string& name, GameObject& parent, const Placement& placement,
                                       const std::string& text) {
  engine::Image& row = InterfaceFactory::ImageObject(name, parent, placement, Palette::kNeutral);
  const float padding = KitMetrics::kButtonPadding;
  // Three paddings and the mark are taken off the width: one before the label, one between label
  // and mark, one after the mark. In a row 300 wide with a padding of 10, the label covers 10 to
  // 250 and the mark 260 to 290.
  PlainText("Label", row.gameObject(),
            {{0.0f, 0.0f}, {1.0f, 1.0f}, anchor::kLeft, {padding, 0.0f}, {-3.0f * padding - kCheckSize, 0.0f}}, text,
            TypeScale::kBody, Palette::kText, engine::TextAnchor::MiddleLeft);
  engine::Image& mark = InterfaceFactory::IconObject(
      "Checkmark", row.gameObject(),
      {anchor::kRight, anchor::kRight, anchor::kRight, {-padding, 0.0f}, {kCheckSize, kCheckSize}}, "check",
      Palette::kPrimary);
  engine::Toggle& toggle = row.gameObject().AddComponent<engine::Toggle>();
  // Tying the mark to the toggle lets it show whether the option is on.
  toggle.graphic = mark;
  return toggle;
}

engine::InputField& MenuWidgets::TextField(const std::string& name, GameObject& parent, const Placement& placement,
                                           const std::string& placeholderTerm) {
  engine::Image& box = InterfaceFactory::ImageObject(name, parent, placement, Palette::kNeutral);
  const float padding = KitMetrics::kButtonPadding;
  // Shared by the placeholder and the typed text, so that both start at the same spot and the text
  // does not jump when typing begins.
  const Placement inside{{0.0f, 0.0f}, {1.0f, 1.0f}, anchor::kCentre, {}, {-2.0f * padding, 0.0f}};
  engine::Text& placeholder = TermText("Placeholder", box.gameObject(), inside, placeholderTerm, TypeScale::kBody,
                                       Palette::kSubtleText, engine::TextAnchor::MiddleLeft);
  engine::Text& text =
      PlainText("Text", box.gameObject(), inside, "", TypeScale::kBody, Palette::kText, engine::TextAnchor::MiddleLeft);
  // Keeps the entry on one line, however long it grows.
  text.wrap = false;
  engine::InputField& field = box.gameObject().AddComponent<engine::InputField>();
  field.textComponent = text;
  field.placeholder = placeholder;
  return field;
}

// Returns the inner panel, not the dimmed layer that bears the given name. To show or hide the
// whole overlay, act on the layer, which is the panel's parent; switching off the panel alone
// would leave the screen dimmed.
GameObject& MenuWidgets::Overlay(const std::string& name, GameObject& parent, Vector2 landscapeSize,
                                 Vector2 portraitSize) {
  // The dimmed layer is a plain rectangle over the whole screen.
  engine::Image& backdrop = InterfaceFactory::Rect(name, parent, Placement::Fill()).AddComponent<engine::Image>();
  backdrop.color = Palette::kBackdrop;
  engine::Image& panel =
      InterfaceFactory::PanelObject("Panel", backdrop.gameObject(), Placement::At(anchor::kCentre, {}, landscapeSize));
  // The component sits on the full-size layer and sizes the panel inside it. The landscape size
  // given above is just the starting value.
  auto& fit = backdrop.gameObject().AddComponent<PanelFit>();
  fit.panel = RectOf(panel.gameObject());
  fit.landscapeSize = landscapeSize;
  fit.portraitSize = portraitSize;
  return panel.gameObject();
}

GameObject& MenuWidgets::Overlay(const std::string& name, GameObject& parent, Vector2 size) {
  return Overlay(name, parent, size, size);
}

// Leaves the given space free at the top of the panel and a safe margin at the bottom, and divides
// the rest in two. The share applies to the first half in portrait; in landscape the halves are
// equal.
MenuWidgets::Halves MenuWidgets::SplitBody(GameObject& panel, float top, float portraitShare) {
  // Rows made by Row stand in by kHalfInset on each side, so the body gives up that much of its
  // margin. A row in an outer half thus ends exactly kSafeMargin from the panel's edge.
  const float side = KitMetrics::kSafeMargin - kHalfInset;
  // Unequal margins shift the centre by half their difference. For a panel 600 high with 100 kept
  // at the top and a margin of 20, the body is 480 high, sits 40 below the centre and covers 20 to
  // 500 from the bottom.
  GameObject& body = InterfaceFactory::Rect("Body", panel,
                                            {{0.0f, 0.0f},
                                             {1.0f, 1.0f},
                                             anchor::kCentre,
                                             {0.0f, (KitMetrics::kSafeMargin - top) * 0.5f},
                                             {-2.0f * side, -top - KitMetrics::kSafeMargin}});
  Halves halves;
  // Both halves start out filling the body and overlap until the presenter divides it. The
  // pointers refer to objects just created, so neither is null.
  halves.first = &InterfaceFactory::Rect("First", body, Placement::Fill());
  halves.second = &InterfaceFactory::Rect("Second", body, Placement::Fill());
  auto& split = body.AddComponent<SplitPanelViewPresenter>();
  split.panel1 = RectOf(*halves.first);
  split.panel2 = RectOf(*halves.second);
  split.panel1PercentPortrait = portraitShare;
  split.panel1PercentLandscapeTablet = 0.5f;
  split.panel1PercentLandscapeMobile = 0.5f;
  return halves;
}

// Lets the cells share out the object's width among a fixed number of columns, the same for every
// screen kind. The grid gets just the kind of constraint here; the number itself goes to the
// adjuster. With square set, the cells' ratio is fixed, otherwise it is free.
void MenuWidgets::ShareWidth(GameObject& object, engine::GridLayoutGroup& grid, std::int32_t columns, bool square) {
  grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  auto& cells = object.AddComponent<AdjustGridLayoutCellSize>();
  cells.grid = grid;
  cells.baseTransform = RectOf(object);
  cells.expand = AdjustGridLayoutCellSize::Axis::X;
  cells.ratioMode = square ? AdjustGridLayoutCellSize::RatioMode::Fixed : AdjustGridLayoutCellSize::RatioMode::Free;
  cells.columnsPortraitMobile = columns;
  cells.columnsPortraitTablet = columns;
  cells.columnsLandscapeTablet = columns;
  cells.columnsLandscapeMobile = columns;
}

// Measures downwards from the parent's top edge, with the sign turned because y grows upwards.
// Row(80, 40) covers 80 to 120 below the top, so the next row can start at 120 or lower.
Placement MenuWidgets::Row(float top, float height) {
  return {anchor::kTopLeft, anchor::kTopRight, anchor::kTop, {0.0f, -top}, {-2.0f * kHalfInset, height}};
}

// Two button widths are kept free on each side, 112 in all per side, while the back button reaches
// just 68 from the left. The heading covers 12 to 72 below the top, so content should start below
// kHeaderHeight. The button is returned for the caller to wire up, as no action is attached here.
engine::Button& MenuWidgets::PanelHeader(GameObject& panel, const std::string& term, const std::string& backName) {
  // Across the top beside the button, so it stays centred whatever the panel's width.
  TermHeading("Heading", panel,
              {anchor::kTopLeft,
               anchor::kTopRight,
               anchor::kTop,
               {0.0f, -kHeaderInset},
               {-4.0f * kHeaderButtonSize.x, kHeaderHeight - kHeaderInset}},
              term);
  return InterfaceFactory::IconButtonObject(
      backName, panel,
      {anchor::kTopLeft, anchor::kTopLeft, anchor::kTopLeft, {kHeaderInset, -kHeaderInset}, kHeaderButtonSize}, "back",
      ButtonStyle::Neutral());
}

}  // namespace quorvex
