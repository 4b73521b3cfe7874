/*
 * Builds the demo's canvas in code, one helper per kind of control, with no layout file behind it.
 * Place and Fill create the rectangles: the first pins an object to one point of its parent, the
 * second stretches it over the parent. AddImage and AddText then give those objects something to
 * draw. BuildInterface creates the canvas first, because each helper hangs its objects below it,
 * and a control's parts are wired to the control only after they exist.
 */
#include "demo/DemoParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/world/Sprite.h"

#include <string>

namespace quorvex::demo {
namespace {

using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Text;
using engine::TextAnchor;
using engine::Vector2;

constexpr Vector2 kReferenceResolution{1280.0f, 720.0f};
constexpr unsigned kWhite = 0xFFFFFFFF;
constexpr unsigned kPanel = 0x2A3142FF;
constexpr unsigned kTrack = 0x505A70FF;
constexpr unsigned kAccent = 0x3FA9F5FF;
constexpr unsigned kGreen = 0x4CC36BFF;
constexpr unsigned kOrange = 0xF29A38FF;
constexpr unsigned kInk = 0x222222FF;
constexpr unsigned kHint = 0x8A8A8AFF;
constexpr int kScrollRows = 12;
constexpr float kRowHeight = 40.0f;
// MakeScrollView indexes this list by row, so it needs at least kScrollRows names; both are twelve
// now. Raising the row count alone would read past the end.
constexpr const char* kBoneNames[] = {"Skull", "Jaw", "Collarbone", "Shoulder blade", "Breastbone", "Ribs",
                                      "Spine", "Pelvis", "Thigh bone", "Kneecap", "Shin bone", "Heel"};

// Focuses the input field on its object when the scene starts, so its caret shows.
class FocusOnStart : public engine::Component {
  ENGINE_COMPONENT(FocusOnStart)

 public:
  // Runs at scene start rather than in MakeInputField, when the field already has its text parts
  // and its content. An object without an input field is left alone.
  void Start() override {
    if (auto* field = gameObject().GetComponent<engine::InputField>()) {
      field->Select();
      field->ActivateInputField();
    }
  }
};

// The reference cast throws std::bad_cast for an object that was created without a RectTransform,
// so use it on objects made by Place, Fill or CreateWith<RectTransform>.
RectTransform& RectOf(GameObject& object) { return dynamic_cast<RectTransform&>(object.transform()); }

// An interface object at `position` from the anchor point `anchor` (fractions of the parent).
GameObject& Place(const std::string& name, GameObject& parent, Vector2 anchor, Vector2 position, Vector2 size) {
  GameObject& object = GameObject::CreateWith<RectTransform>(name, &parent);
  object.layer = engine::kLayerUI;
  RectTransform& rect = RectOf(object);
  // With both anchors on the same point the parent's size adds nothing, so the size delta set
  // below is the object's actual size.
  rect.SetAnchorMin(anchor);
  rect.SetAnchorMax(anchor);
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  return object;
}

// An interface object covering its parent, `inset` units inside each edge.
GameObject& Fill(const std::string& name, GameObject& parent, float inset = 0.0f) {
  GameObject& object = Place(name, parent, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  RectTransform& rect = RectOf(object);
  // Place pinned the object to the lower left corner; moving the upper anchor to the far corner
  // makes it follow the parent's size. The size delta now counts relative to the parent: an inset
  // of 10 gives -20 on each axis, so the text in the 380 by 110 note gets 360 by 90.
  rect.SetAnchorMax({1.0f, 1.0f});
  rect.SetSizeDelta({-2.0f * inset, -2.0f * inset});
  return object;
}

Image& AddImage(GameObject& object, unsigned rgba) {
  auto& image = object.AddComponent<Image>();
  image.color = ToColor(rgba);
  return image;
}

Text& AddText(GameObject& object, std::string content, int size, unsigned rgba, TextAnchor alignment) {
  auto& text = object.AddComponent<Text>();
  text.text = std::move(content);
  text.fontSize = size;
  text.color = ToColor(rgba);
  text.alignment = alignment;
  return text;
}

void MakeTexts(GameObject& canvas) {
  AddText(Place("Title", canvas, {0.5f, 1.0f}, {0.0f, -40.0f}, {1000.0f, 60.0f}), "Quorvex — desktop backend", 40,
          kWhite, TextAnchor::MiddleCenter);
  GameObject& note = Place("Note", canvas, {0.0f, 1.0f}, {220.0f, -150.0f}, {380.0f, 110.0f});
  AddImage(note, kPanel);
  AddText(Fill("Text", note, 10.0f),
          "Tap the parts the game names. Texts wrap inside their rectangle and keep their alignment: "
          "Ünïcödé, “quotes” and ✓ marks come through.",
          18, kWhite, TextAnchor::UpperLeft);
}

void MakeFills(GameObject& canvas) {
  Image& radial = AddImage(Place("Radial fill", canvas, {0.0f, 0.0f}, {90.0f, 80.0f}, {110.0f, 110.0f}), kWhite);
  // The orange comes from the sprite's own texture, while the image colour stays white.
  radial.sprite = engine::Sprite::Create(FlatTexture(8, 8, kOrange));
  radial.type = Image::Type::Filled;
  radial.fillMethod = Image::FillMethod::Radial360;
  radial.SetFillAmount(0.7f);

  GameObject& bar = Place("Bar", canvas, {0.0f, 0.0f}, {300.0f, 80.0f}, {240.0f, 28.0f});
  AddImage(bar, kTrack);
  // The green image covers the whole bar and is cut by its fill amount, not by its size: 0.6 of
  // 240 units shows 144 of them, and the track behind shows through the rest.
  Image& fill = AddImage(Fill("Fill", bar), kGreen);
  fill.type = Image::Type::Filled;
  fill.fillMethod = Image::FillMethod::Horizontal;
  fill.SetFillAmount(0.6f);
}

void MakeSlider(GameObject& canvas) {
  GameObject& object = Place("Slider", canvas, {0.0f, 0.0f}, {580.0f, 80.0f}, {260.0f, 20.0f});
  AddImage(object, kTrack);
  auto& slider = object.AddComponent<engine::Slider>();
  GameObject& fillArea = Fill("Fill Area", object);
  GameObject& fill = Fill("Fill", fillArea);
  AddImage(fill, kAccent);
  GameObject& handleArea = Fill("Handle Slide Area", object);
  GameObject& handle = Fill("Handle", handleArea);
  // Fill left the anchors stretched over the slide area, so this height is added to the area's 20
  // units: the handle stands 32 units high and sticks out 6 units above and below the track.
  RectOf(handle).SetSizeDelta({24.0f, 12.0f});
  AddImage(handle, kWhite);
  // Both parts are handed over before the value is set, so the slider already knows them when its
  // value changes.
  slider.fillRect = &RectOf(fill);
  slider.handleRect = &RectOf(handle);
  slider.SetValue(0.4f);
}

void MakeToggle(GameObject& canvas) {
  GameObject& object = Place("Toggle", canvas, {0.0f, 0.0f}, {760.0f, 80.0f}, {30.0f, 30.0f});
  AddImage(object, kWhite);
  auto& toggle = object.AddComponent<engine::Toggle>();
  Image& check = AddImage(Fill("Checkmark", object, 6.0f), kGreen);
  // The checkmark is assigned before the toggle is switched on, so the change of state has a
  // graphic to act on.
  toggle.graphic = &check;
  toggle.SetIsOn(true);
  // The anchor is the middle of the box's right edge. With a centred pivot the 120 unit label
  // spans 10 to 130 units from that edge, which leaves a gap of 10 beside the box.
  AddText(Place("Label", object, {1.0f, 0.5f}, {70.0f, 0.0f}, {120.0f, 30.0f}), "Sound on", 20, kWhite,
          TextAnchor::MiddleLeft);
}

void MakeInputField(GameObject& canvas) {
  GameObject& object = Place("Name field", canvas, {0.0f, 0.0f}, {1070.0f, 80.0f}, {300.0f, 40.0f});
  AddImage(object, kWhite);
  auto& field = object.AddComponent<engine::InputField>();
  Text& label = AddText(Fill("Text", object, 10.0f), "", 22, kInk, TextAnchor::MiddleLeft);
  // The field holds a single line, so a long name must not break into a second row inside the 40
  // unit height.
  label.wrap = false;
  Text& placeholder = AddText(Fill("Placeholder", object, 10.0f), "Your name…", 22, kHint, TextAnchor::MiddleLeft);
  // The text parts are connected before SetText, so the name has a component to appear in. The
  // placeholder shares the label's rectangle and is the hint for an empty field.
  field.textComponent = &label;
  field.placeholder = &placeholder;
  field.SetText("Ada");
  object.AddComponent<FocusOnStart>();
}

void MakeScrollView(GameObject& canvas) {
  GameObject& object = Place("Scroll View", canvas, {1.0f, 0.5f}, {-150.0f, 60.0f}, {260.0f, 300.0f});
  AddImage(object, kPanel);
  auto& scroll = object.AddComponent<engine::ScrollRect>();
  scroll.horizontal = false;
  GameObject& viewport = Fill("Viewport", object, 8.0f);
  // The mask sits on the viewport, not on the scroll view, so rows are cut 8 units inside the
  // panel's edge.
  viewport.AddComponent<engine::RectMask2D>();
  // The content is 12 * 40 = 480 units high and the viewport 300 - 16 = 284, which leaves 196
  // units to scroll. The zero width is no mistake: once the anchors below span the viewport, it
  // means the full width.
  GameObject& content = Place("Content", viewport, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, kRowHeight * kScrollRows});
  RectOf(content).SetAnchorMin({0.0f, 1.0f});
  RectOf(content).SetAnchorMax({1.0f, 1.0f});
  // With the pivot on the top edge, an anchored height of 0 lines the content up with the
  // viewport's top, and a positive one moves it up, towards later rows.
  RectOf(content).SetPivot({0.5f, 1.0f});
  for (int row = 0; row < kScrollRows; ++row) {
    // The position is the row's centre, measured down from the content's top: -20 for the first
    // row and -460 for the last. Each row is 36 units high in a 40 unit slot, so 4 units stay free
    // between neighbours.
    GameObject& item = Place("Row", content, {0.5f, 1.0f}, {0.0f, -kRowHeight * (static_cast<float>(row) + 0.5f)},
                             {0.0f, kRowHeight - 4.0f});
    RectOf(item).SetAnchorMin({0.0f, 1.0f});
    RectOf(item).SetAnchorMax({1.0f, 1.0f});
    // kPanel is also the scroll view's background, so rows with an odd index blend into it and the
    // even ones stand out as bands.
    AddImage(item, row % 2 == 0 ? kTrack : kPanel);
    AddText(Fill("Text", item, 6.0f), std::to_string(row + 1) + ". " + kBoneNames[row], 20, kWhite,
            TextAnchor::MiddleLeft);
  }
  scroll.content = &RectOf(content);
  scroll.viewport = &RectOf(viewport);
  // Scrolled part way, so the top row is cut by the viewport's edge.
  RectOf(content).SetAnchoredPosition({0.0f, 20.0f});
}

}  // namespace

void BuildInterface() {
  GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
  GameObject& canvas = GameObject::CreateWith<RectTransform>("Canvas");
  canvas.layer = engine::kLayerUI;
  canvas.AddComponent<engine::Canvas>();
  auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
  scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = kReferenceResolution;
  // Width and height weigh equally in the scale. In a 1280 by 720 window the scale is 1, so the
  // positions in the helpers are pixels there.
  scaler.matchWidthOrHeight = 0.5f;
  MakeTexts(canvas);
  MakeFills(canvas);
  MakeSlider(canvas);
  MakeToggle(canvas);
  MakeInputField(canvas);
  MakeScrollView(canvas);
}

}  // namespace quorvex::demo
