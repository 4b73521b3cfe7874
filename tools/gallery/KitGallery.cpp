/*
 * Builds a scene that shows the parts of the interface kit side by side on one canvas: buttons,
 * switches, progress displays, labels and icons. When the registered scene loads, BuildGallery
 * works out the canvas size in units, picks one to three columns and stacks four panels in them.
 * Section makes a panel with its heading, and a fill function then places the contents with
 * TopLeft. The fill functions are told only the panel's width, so the heights in the table of
 * panels must be large enough for what they place.
 */
#include "tools/gallery/KitGallery.h"

#include "engine/core/GameObject.h"
#include "engine/services/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "scenes/InterfaceFactory.h"
#include "scenes/kit/KitMetrics.h"
#include "scenes/kit/PanelEntrance.h"
#include "scenes/kit/PressDepth.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace quorvex {
namespace {

using engine::GameObject;
using engine::Vector2;

constexpr float kMargin = KitMetrics::kSafeMargin;
// Serves both between the panels and between the two halves inside a panel.
constexpr float kGap = 16.0f;
constexpr float kTitleHeight = 60.0f;
constexpr float kPanelPadding = 20.0f;
constexpr float kSectionHeadingHeight = 40.0f;
// Both limits are width divided by height in canvas units. An area of 800 by 400 reaches 2.0 and
// gets three columns, 800 by 800 gets two, and 400 by 800 gets one.
constexpr float kTwoColumnAspect = 0.9f;
constexpr float kThreeColumnAspect = 2.0f;

// Each name serves as both the object's name and the icon's name. The array size must follow the
// list: too small does not compile, while too large leaves null pointers at the end. The height of
// the icons panel adapts by itself.
constexpr std::array<const char*, 35> kIcons = {
    "play", "study", "back", "turn", "labels", "settings", "players", "language", "sound", "sound-off", "voice", "mail",
    "star", "star-empty", "check", "lock", "close", "plus", "edit", "delete", "replay", "home", "body-front",
    "body-back", "trophy", "chevron-left", "chevron-right", "chevron-up", "chevron-down", "hint", "list", "girl",
    "boy", "apps", "info"};

// Places rectangles from the top-left corner of their parent, in canvas units.
Placement TopLeft(float x, float y, float width, float height) {
  // The first three pairs all name the parent's top-left corner. Since y grows upwards, the
  // distance down is negated: 20 across and 64 down becomes the position (20, -64).
  return {{0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {x, -y}, {width, height}};
}

// A panel of the gallery with its heading; answers the panel.
GameObject& Section(GameObject& canvas, const std::string& name, const std::string& heading, Placement placement) {
  engine::Image& panel = InterfaceFactory::PanelObject(name, canvas, placement);
  // The gallery is looked at still: no entrance.
  if (auto* entrance = panel.gameObject().GetComponent<PanelEntrance>()) entrance->SetEnabled(false);
  // The width comes from placement.size.x, so the placement must have a fixed size, as TopLeft
  // gives. The heading takes up 12 to 52 units from the top, and the fill functions start below
  // that.
  engine::Text& title = InterfaceFactory::HeadingObject("Heading", panel.gameObject(),
                                                        TopLeft(kPanelPadding, 12.0f, placement.size.x - 2 * kPanelPadding, kSectionHeadingHeight),
                                                        heading, TypeScale::kPanelHeading - 6);
  title.alignment = engine::TextAnchor::MiddleLeft;
  return panel.gameObject();
}

// Two equal halves with a gap between them: a width of 400 gives halves of (400 - 40 - 16) / 2 =
// 172, the right one starting at 208. The last row ends at 64 + 160 + 64 = 288, inside the panel's
// 300.
void Buttons(GameObject& panel, float width) {
  const float top = 12.0f + kSectionHeadingHeight + 12.0f;
  const float column = (width - 2 * kPanelPadding - kGap) / 2.0f;
  const float right = kPanelPadding + column + kGap;
  InterfaceFactory::ButtonObject("Play", panel, TopLeft(kPanelPadding, top, column, 64), "Play", ButtonStyle::Primary(), "play");
  InterfaceFactory::ButtonObject("Study", panel, TopLeft(right, top, column, 64), "Study", ButtonStyle::Study(), "study");
  InterfaceFactory::ButtonObject("Neutral", panel, TopLeft(kPanelPadding, top + 80, column, 64), "Sections");
  engine::Button& pressed =
      InterfaceFactory::ButtonObject("Pressed", panel, TopLeft(right, top + 80, column, 64), "Pressed", ButtonStyle::Neutral(), "check");
  // Held down, to show the face on its band.
  engine::PointerEventData press;
  // No release follows, so the button stays down. The result of GetComponent is used unchecked and
  // relies on ButtonObject having added a PressDepth.
  pressed.gameObject().GetComponent<PressDepth>()->OnPointerDown(press);
  InterfaceFactory::ButtonObject("Card", panel, TopLeft(kPanelPadding, top + 160, column, 64), "Fortgeschritten",
                                 ButtonStyle::Card());
  // The order is also the priority: when the column is narrow, the last ones are dropped.
  const std::array<std::pair<const char*, ButtonStyle>, 5> icons = {{{"back", ButtonStyle::Neutral()},
                                                                     {"settings", ButtonStyle::Neutral()},
                                                                     {"sound", ButtonStyle::Study()},
                                                                     {"turn", ButtonStyle::Study()},
                                                                     {"replay", ButtonStyle::Primary()}}};
  // As many round buttons as the column holds.
  const float iconSize = 56.0f, iconGap = 6.0f;
  // n buttons need n sizes but only n - 1 gaps, so one gap is added to the column before dividing.
  // A column of 172 gives 178 / 62, so 2 buttons; a column of 304 gives 310 / 62, so all 5.
  const std::size_t fitting = std::min(icons.size(), static_cast<std::size_t>((column + iconGap) / (iconSize + iconGap)));
  // Spreads the buttons so that the first and last touch the column's edges: two in 172 units
  // stand 116 apart. The check keeps a single button from dividing by zero.
  const float iconStep = fitting > 1 ? (column - iconSize) / static_cast<float>(fitting - 1) : 0.0f;
  for (std::size_t i = 0; i < fitting; ++i) {
    InterfaceFactory::IconButtonObject(std::string("Icon ") + icons[i].first, panel,
                                       TopLeft(right + iconStep * static_cast<float>(i), top + 164, iconSize, iconSize),
                                       icons[i].first, icons[i].second);
  }
}

// Switches fill the left half, progress displays the right. The last switch ends at 64 + 124 + 52
// = 240, inside the panel's 250, so another row would need a taller panel.
void SwitchesAndProgress(GameObject& panel, float width) {
  const float top = 12.0f + kSectionHeadingHeight + 12.0f;
  const float column = (width - 2 * kPanelPadding - kGap) / 2.0f;
  const float right = kPanelPadding + column + kGap;
  InterfaceFactory::ToggleObject("Sound", panel, TopLeft(kPanelPadding, top, column, 52), "Sound effects", true);
  InterfaceFactory::ToggleObject("Voice", panel, TopLeft(kPanelPadding, top + 62, column, 52), "Spoken names", false);
  InterfaceFactory::ToggleObject("Latin", panel, TopLeft(kPanelPadding, top + 124, column, 52), "Latin names", true);
  InterfaceFactory::ProgressBarObject("Progress", panel, TopLeft(right, top + 8, column, 20), 0.7f);
  const std::array<float, 3> rings = {0.25f, 0.8f, 1.0f};
  const float ringGap = 14.0f;
  // Three rings and two gaps must fit the column: 172 units give (172 - 28) / 3 = 48. From 220
  // units on, the size stays at 64.
  const float ringSize = std::min(64.0f, (column - 2.0f * ringGap) / 3.0f);
  for (std::size_t i = 0; i < rings.size(); ++i) {
    const float x = right + static_cast<float>(i) * (ringSize + ringGap);
    engine::Image& fill = InterfaceFactory::ProgressRingObject("Ring", panel, TopLeft(x, top + 44, ringSize, ringSize), rings[i]);
    // The cast cuts off decimals, so a new value whose product lands just below a whole number
    // would show one percent less.
    InterfaceFactory::TextObject("Percent", fill.gameObject(), Placement::Fill(), std::to_string(int(rings[i] * 100)) + "%", 16)
        .bold = true;
  }
  for (int i = 0; i < 3; ++i) {
    InterfaceFactory::IconObject("Star", panel, TopLeft(right + static_cast<float>(i) * 46.0f, top + 124, 44, 44),
                                 i < 2 ? "star" : "star-empty", Palette::kHint);
  }
}

// With a width of 400 the picture is 360 wide and each stripe 90. The texts follow below the
// picture, and the last one ends at 60 + 148 + 32 = 240, inside the panel's 250.
void LabelsAndType(GameObject& panel, float width) {
  const float top = 12.0f + kSectionHeadingHeight + 8.0f;
  const float inner = width - 2 * kPanelPadding;
  // Strong colours, as a picture has them, under both kinds of label.
  const std::array<engine::Color, 4> colours = {Palette::kMiss, Palette::kHint, Palette::kStudy, Palette::kText};
  const float stripe = inner / static_cast<float>(colours.size());
  GameObject& picture = InterfaceFactory::Rect("Picture", panel, TopLeft(kPanelPadding, top, inner, 96));
  // The blocks are created before the labels, so the labels come after them among the picture's
  // children.
  for (std::size_t i = 0; i < colours.size(); ++i) {
    engine::Image& block = InterfaceFactory::Rect("Colour", picture, TopLeft(stripe * static_cast<float>(i), 0, stripe, 96))
                               .AddComponent<engine::Image>();
    block.color = colours[i];
  }
  // Positions are in stripes, so that labels cross a colour border at any width: this one spans
  // 0.5 to 1.9, the next 2.2 to 3.5. The outlined labels cover two stripes each.
  InterfaceFactory::PillLabelObject("Pill", picture, TopLeft(stripe * 0.5f, 12, stripe * 1.4f, 32), "Femur");
  InterfaceFactory::PillLabelObject("Pill", picture, TopLeft(stripe * 2.2f, 12, stripe * 1.3f, 32), "Mandibula");
  InterfaceFactory::OutlinedLabelObject("Outlined", picture, TopLeft(0, 54, stripe * 2, 36), "Kniescheibe");
  InterfaceFactory::OutlinedLabelObject("Outlined", picture, TopLeft(stripe * 2, 54, stripe * 2, 36), "Omurga");
  // This text and the next contain letters outside ASCII, such as İ, ğ and Ç, so a font without
  // them shows up at once.
  InterfaceFactory::HeadingObject("Title", panel, TopLeft(kPanelPadding, top + 104, inner, 44), "İskelet Sistemi", TypeScale::kTitle - 4)
      .alignment = engine::TextAnchor::MiddleLeft;
  InterfaceFactory::TextObject("Body", panel, TopLeft(kPanelPadding, top + 148, inner, 32), "Tap the bone the game names. Ça va, Öğrenci!")
      .alignment = engine::TextAnchor::MiddleLeft;
}

// Shared by IconsHeight and Icons, so the computed panel height matches the grid that is drawn. A
// cell holds an icon of 34 with 5 units around it.
constexpr float kIconCell = 44.0f;
constexpr float kIconsTop = 12.0f + kSectionHeadingHeight + 8.0f;

// At least one, because both callers divide by the result. A width of 400 leaves 360 / 44, so 8
// icons per row.
int IconsPerRow(float width) { return std::max(1, static_cast<int>((width - 2 * kPanelPadding) / kIconCell)); }

// The icons panel is as tall as its rows of icons.
float IconsHeight(float width) {
  const int perRow = IconsPerRow(width);
  // Rounds up so that a partly filled last row counts: 35 icons at 8 per row give 42 / 8 = 5 rows,
  // and the height is 60 + 220 + 20 = 300.
  const int rows = (static_cast<int>(kIcons.size()) + perRow - 1) / perRow;
  return kIconsTop + static_cast<float>(rows) * kIconCell + kPanelPadding;
}

void Icons(GameObject& panel, float width) {
  const float top = kIconsTop;
  const float cell = kIconCell;
  const int perRow = IconsPerRow(width);
  for (std::size_t i = 0; i < kIcons.size(); ++i) {
    // Fills row by row: with 8 per row, index 10 lands in row 1, column 2, which puts the icon at
    // 113 across and 109 down.
    const int row = static_cast<int>(i) / perRow, column = static_cast<int>(i) % perRow;
    InterfaceFactory::IconObject(kIcons[i], panel,
                                 TopLeft(kPanelPadding + static_cast<float>(column) * cell + 5, top + static_cast<float>(row) * cell + 5, 34, 34),
                                 kIcons[i], Palette::kNeutralText);
  }
}

void BuildGallery() {
  // Creates an event system only when none is current, so loading the gallery beside an existing
  // one adds no second.
  if (engine::EventSystem::current() == nullptr) GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
  GameObject& canvas = GameObject::CreateWith<engine::RectTransform>("Canvas");
  canvas.layer = engine::kLayerUI;
  canvas.AddComponent<engine::Canvas>();
  auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
  scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = KitMetrics::kReferenceResolution;
  scaler.matchWidthOrHeight = KitMetrics::kMatchWidthOrHeight;
  InterfaceFactory::BackgroundObject("Sky", canvas);

  const engine::Screen& screen = engine::Screen::Get();
  // Needs the scaler's mode, reference and match set above. Dividing the pixels by the factor
  // gives canvas units: 1600 pixels at a factor of 2 are 800 units.
  const float factor = scaler.ComputeScaleFactor(screen.width(), screen.height());
  const Vector2 units{static_cast<float>(screen.width()) / factor, static_cast<float>(screen.height()) / factor};
  // Square screens take two columns too (one would run off the bottom), wide phones three.
  const int columns = units.x >= units.y * kThreeColumnAspect ? 3 : (units.x >= units.y * kTwoColumnAspect ? 2 : 1);
  InterfaceFactory::HeadingObject("Title", canvas, TopLeft(kMargin, kMargin - 8, units.x - 2 * kMargin, kTitleHeight),
                                  "Interface kit", TypeScale::kTitle)
      .alignment = engine::TextAnchor::MiddleLeft;

  // A height of 0 means that it is computed from the column width. The fill function receives the
  // finished panel and that same width.
  struct Entry {
    const char* name;
    const char* heading;
    float height;
    void (*fill)(GameObject&, float);
  };
  const std::array<Entry, 4> entries = {{{"Buttons", "Buttons", 300, Buttons},
                                         {"Switches", "Switches and progress", 250, SwitchesAndProgress},
                                         {"Labels", "Type and labels", 250, LabelsAndType},
                                         {"Icons", "Icons", 0, Icons}}};
  // Only the gaps between columns are taken off, so three columns lose two gaps, 32 units, and a
  // single column loses none.
  const float columnWidth = (units.x - 2 * kMargin - static_cast<float>(columns - 1) * kGap) / static_cast<float>(columns);
  std::vector<float> columnTop(static_cast<std::size_t>(columns), kMargin + kTitleHeight);
  // On a tie min_element returns the first, so the leftmost column wins. With two columns, Buttons
  // goes left and ends at 316 with its gap, Switches goes right and ends at 266, Labels follows on
  // the right, and Icons lands on the left.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Each panel goes to the column that ends highest.
    const std::size_t column = static_cast<std::size_t>(std::min_element(columnTop.begin(), columnTop.end()) - columnTop.begin());
    const float x = kMargin + static_cast<float>(column) * (columnWidth + kGap);
    const float height = entries[i].height > 0.0f ? entries[i].height : IconsHeight(columnWidth);
    GameObject& panel = Section(canvas, entries[i].name, entries[i].heading, TopLeft(x, columnTop[column], columnWidth, height));
    entries[i].fill(panel, columnWidth);
    columnTop[column] += height + kGap;
  }
}

}  // namespace

// Registering builds nothing; the objects are made when the scene loads. The screen size is read
// at that moment, so a later change of size does not choose the columns again.
void RegisterKitGallery(engine::SceneManager& scenes) {
  scenes.Register(kKitGallerySceneName, [](engine::Scene&, const std::shared_ptr<void>&) { BuildGallery(); });
}

}  // namespace quorvex
