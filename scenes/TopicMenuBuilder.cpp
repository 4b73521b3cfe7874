/*
 * Builds the topic menu on the canvas: a scrolling grid with one card per topic number, and a top
 * bar with the game's name, the settings button, the girl/boy switch and the current player's
 * chip. Objects are created first and then handed to the components that drive them, so a card's
 * presenter and the switch's controller find their texts and images through fields set here. What
 * other builders need, such as the buttons and the player panel, leaves through TopicMenuObjects.
 */
#include "scenes/TopicMenuBuilder.h"

#include "catalogue/MyConstants.h"
#include "engine/ui/GridContentFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "layout/AdjustGridLayoutCellSize.h"
#include "layout/HideInPlenvik.h"
#include "layout/InertialScrollRect.h"
#include "layout/ScrollToTop.h"
#include "scenes/GenderSwitchKnob.h"
#include "scenes/GeneratedSprites.h"
#include "scenes/MenuWidgets.h"
#include "scenes/StartSceneAssets.h"
#include "scenes/kit/InterfaceSprites.h"
#include "scenes/kit/KitMetrics.h"
#include "shell/GenderController.h"
#include "shell/GenderImageController.h"
#include "shell/LevelSelector_ItemViewPresenter.h"

namespace quorvex {
namespace {

using anchor::kTop;
using anchor::kTopLeft;
using anchor::kTopRight;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr float kMargin = KitMetrics::kSafeMargin;
constexpr float kTopBarHeight = 112.0f;
constexpr Vector2 kBarButtonSize{64.0f, 64.0f};
constexpr float kBarButtonTop = 20.0f;
constexpr float kBarSpacing = 12.0f;
constexpr Vector2 kChipSize{208.0f, 64.0f};
constexpr float kChipAvatarSize = 44.0f;
// The girl/boy switch: a pill with the girl at the left, the boy at the
// right and a coloured knob on the side that is chosen.
constexpr Vector2 kGenderSwitchSize{132.0f, 64.0f};
constexpr float kGenderKnobSize = 48.0f;
constexpr float kGenderGlyphSize = 30.0f;
// The title takes what the buttons at the right leave.
constexpr float kTitleRight = kMargin + kBarButtonSize.x + kGenderSwitchSize.x + kChipSize.x + 3.0f * kBarSpacing;

// Cards fill the menu's width: this many per row by the screen's shape, all
// of one height.
constexpr std::int32_t kColumnsPortraitMobile = 3;
constexpr std::int32_t kColumnsPortraitTablet = 3;
constexpr std::int32_t kColumnsLandscapeTablet = 4;
constexpr std::int32_t kColumnsLandscapeMobile = 5;
constexpr Vector2 kCardSize{200.0f, 248.0f};
constexpr Vector2 kCardSpacing{24.0f, 24.0f};
// Room around the cards for their shadows and their pop; the scroll view
// stands that much nearer the screen's edges, so the cards keep the margin.
constexpr int kGridSidePadding = 12;
constexpr int kGridTopPadding = 12;
constexpr int kGridBottomPadding = 32;
constexpr float kCardInset = 8.0f;
constexpr float kAccentHeight = 112.0f;
constexpr Vector2 kTopicIconSize{92.0f, 92.0f};
// Counted from the top of the card's face: 8 + 112 + 4 = 124, so the title runs from 124 to 184.
constexpr float kTitleTop = kCardInset + kAccentHeight + 4.0f;
constexpr float kTitleHeight = 60.0f;
constexpr float kProgressHeight = 44.0f;
constexpr float kRingSize = 40.0f;
constexpr float kBadgeSize = 36.0f;
// White at 0.6 over an accent channel of 0.5 gives 0.6 + 0.4 * 0.5 = 0.8, so the picture below
// stays recognisable.
constexpr float kVeilAlpha = 0.6f;
constexpr float kStandInLightening = 0.45f;

constexpr const char* kSubtitleTerm = "Choose a topic";
constexpr const char* kComingSoonTerm = "Coming soon";
constexpr const char* kGameName = "Quorvex";

// The girl/boy switch: its controller shows the chosen figure on the knob,
// and the knob goes to that figure's side in its colour.
void BuildGenderSwitch(GameObject& bar, float right) {
  engine::Button& button = InterfaceFactory::IconButtonObject(
      "GenderSwitch", bar, {kTopRight, kTopRight, kTopRight, {right, -kBarButtonTop}, kGenderSwitchSize}, "",
      ButtonStyle::Neutral());
  GameObject& object = button.gameObject();
  // The switch shows two figures in place of a caption, so the button's own text object is turned
  // off.
  if (GameObject* caption = object.FindChild("Text")) caption->SetActive(false);
  GameObject& face = MenuWidgets::ButtonFace(button);
  const std::shared_ptr<engine::Sprite> girl = InterfaceSprites::Get().Icon("girl");
  const std::shared_ptr<engine::Sprite> boy = InterfaceSprites::Get().Icon("boy");
  // Leaves the knob as much room at the pill's ends as above and below it. The first part, (132 -
  // 48) / 2 = 42, would touch the end; the second takes off the vertical gap, (64 - 48) / 2 = 8
  // less half the band depth. The result is 34 plus half the band depth.
  const float travel = (kGenderSwitchSize.x - kGenderKnobSize) * 0.5f -
                       (kGenderSwitchSize.y - KitMetrics::kBandDepth - kGenderKnobSize) * 0.5f;
  const Vector2 glyph{kGenderGlyphSize, kGenderGlyphSize};
  // Both glyphs are added before the knob, so that the knob lies over the one on its side.
  InterfaceFactory::IconObject("Girl", face, Placement::At(anchor::kCentre, {-travel, 0.0f}, glyph), "girl",
                               Palette::kSubtleText);
  InterfaceFactory::IconObject("Boy", face, Placement::At(anchor::kCentre, {travel, 0.0f}, glyph), "boy",
                               Palette::kSubtleText);
  // Starts on the girl's side, in her colour and with her figure, which agrees with offX and
  // girlColour below.
  engine::Image& knob = MenuWidgets::Badge(
      "Knob", face, Placement::At(anchor::kCentre, {-travel, 0.0f}, {kGenderKnobSize, kGenderKnobSize}), Palette::kGirl,
      "girl");
  // Relies on the badge having a child named "Icon" with an Image; the controller swaps the sprite
  // of that image and leaves the knob itself alone.
  engine::Image& figure = *knob.gameObject().FindChild("Icon")->GetComponent<engine::Image>();

  auto& genderSwitch = object.AddComponent<GenderController>();
  genderSwitch.icon = figure;
  genderSwitch.female = girl;
  genderSwitch.male = boy;
  // The handler holds a Ref and tests it at each tap, so a tap without a controller does nothing.
  MenuWidgets::Bind(button, [control = engine::Ref<GenderController>(genderSwitch)] {
    if (control) control->ChangeGender();
  });
  // Uses the same travel as the glyphs, so the knob comes to rest exactly over the chosen one.
  // Change the distance in one place only, at travel.
  auto& follower = object.AddComponent<GenderSwitchKnob>();
  follower.knob = static_cast<engine::RectTransform&>(knob.gameObject().transform());
  follower.offX = -travel;
  follower.onX = travel;
  follower.girlColour = Palette::kGirl;
  follower.boyColour = Palette::kBoy;
}

// Fills the settings button, the players button and the player panel of `made`; menuTop is not
// touched here.
void BuildTopBar(GameObject& canvas, const std::shared_ptr<engine::Sprite>& defaultAvatar, TopicMenuObjects& made) {
  GameObject& bar = InterfaceFactory::Rect("TopBar", canvas, {kTopLeft, kTopRight, kTop, {}, {0.0f, kTopBarHeight}});
  // The game's name and the subtitle take the bar's left, up to the buttons.
  const Placement nameArea{{0.0f, 1.0f}, {1.0f, 1.0f}, kTopLeft, {kMargin, -12.0f}, {-kMargin - kTitleRight, 52.0f}};
  // The area begins at the margin and ends kTitleRight before the bar's right edge. That is 64 +
  // 132 + 208 + 3 * 12 = 440 plus the margin, so a wider control or a new one has to be added to
  // that sum.
  InterfaceFactory::HeadingObject("GameTitle", bar, nameArea, kGameName, TypeScale::kTitle).alignment =
      engine::TextAnchor::MiddleLeft;
  Placement subtitleArea = nameArea;
  // The name ends at 12 + 52 = 64, where the subtitle begins; with its height of 30 it ends at 94,
  // inside the bar's 112.
  subtitleArea.position.y = -64.0f;
  subtitleArea.size.y = 30.0f;
  MenuWidgets::TermText("Subtitle", bar, subtitleArea, kSubtitleTerm, TypeScale::kLabel, Palette::kSubtleText,
                        engine::TextAnchor::MiddleLeft);

  // The right edge of the next control, as a negative offset from the bar's right edge. It moves
  // left by each control's width and a gap: -margin, then -margin - 76 for the switch, then
  // -margin - 220 for the chip.
  float right = -kMargin;
  made.settingsButton = &InterfaceFactory::IconButtonObject(
      "SettingsButton", bar, {kTopRight, kTopRight, kTopRight, {right, -kBarButtonTop}, kBarButtonSize}, "settings",
      ButtonStyle::Neutral());
  right -= kBarButtonSize.x + kBarSpacing;
  BuildGenderSwitch(bar, right);
  right -= kGenderSwitchSize.x + kBarSpacing;

  // The current player's chip: its face is the player manager's player panel.
  // The partner edition keeps no players (each scene starts with a new one),
  // so it offers no players panel.
  engine::Button& chip = MenuWidgets::ContentButton(
      "PlayerChip", bar, {kTopRight, kTopRight, kTopRight, {right, -kBarButtonTop}, kChipSize}, ButtonStyle::Neutral());
  chip.gameObject().AddComponent<HideInPlenvik>();
  GameObject& face = MenuWidgets::ButtonFace(chip);
  GameObject& mask = InterfaceFactory::Rect(
      "Mask", face, {anchor::kLeft, anchor::kLeft, anchor::kLeft, {10.0f, 0.0f}, {kChipAvatarSize, kChipAvatarSize}});
  MenuWidgets::Picture("Avatar", mask, Placement::Fill(), defaultAvatar);
  // 10 to the left of the avatar, its 44 and 10 behind it make 64. The name takes the rest of the
  // face less 12 at the right, on one line.
  const float nameLeft = 20.0f + kChipAvatarSize;
  MenuWidgets::PlainText("Name", face,
                         {{0.0f, 0.0f}, {1.0f, 1.0f}, anchor::kLeft, {nameLeft, 0.0f}, {-nameLeft - 12.0f, 0.0f}}, "",
                         TypeScale::kBody, Palette::kNeutralText, engine::TextAnchor::MiddleLeft)
      .wrap = false;
  // The whole chip takes the tap, while the face inside it is what the player manager gets as its
  // panel.
  made.playersButton = &chip;
  made.playerPanel = &face;
}

// The presenter gets the ring, the figure and the strip that holds both, so the pair can be
// switched as one object.
void BuildProgress(GameObject& face, LevelSelector_ItemViewPresenter& entry) {
  GameObject& progress = InterfaceFactory::Rect(
      "Progress", face,
      {{0.0f, 0.0f}, {1.0f, 0.0f}, anchor::kBottom, {0.0f, 4.0f}, {-2.0f * kCardInset, kProgressHeight}});
  // The ring spans -52 to -12 around the strip's middle and the text -10 to 54, so the pair looks
  // centred with a gap of 2.
  entry.percentageImage = InterfaceFactory::ProgressRingObject(
      "Ring", progress, Placement::At(anchor::kCentre, {-32.0f, 0.0f}, {kRingSize, kRingSize}));
  engine::Text& percentage =
      MenuWidgets::PlainText("Percentage", progress, Placement::At(anchor::kCentre, {22.0f, 0.0f}, {64.0f, kRingSize}),
                             "", TypeScale::kLabel, Palette::kNeutralText, engine::TextAnchor::MiddleLeft);
  percentage.bold = true;
  entry.percentageText = percentage;
  entry.percentGameObject = progress;
}

// Fills the face with the look of a topic that cannot be opened. Its lock stands where the
// "Complete" badge stands and its caption where the progress strip stands, so a change to one of
// those places has to be made to its counterpart as well.
void BuildUnavailable(GameObject& face, LevelSelector_ItemViewPresenter& entry, const Placement& accentPlace) {
  GameObject& unavailable = InterfaceFactory::Rect("Unavailable", face, Placement::Fill());
  // A veil pales the topic's picture; the title stays as it is.
  InterfaceFactory::ImageObject("Veil", unavailable, accentPlace, Color(1.0f, 1.0f, 1.0f, kVeilAlpha)).raycastTarget =
      false;
  MenuWidgets::Badge(
      "Lock", unavailable,
      {kTopRight, kTopRight, kTopRight, {-2.0f * kCardInset, -2.0f * kCardInset}, {kBadgeSize, kBadgeSize}},
      Palette::kNeutralText, "lock");
  MenuWidgets::TermText(
      "Soon", unavailable,
      {{0.0f, 0.0f}, {1.0f, 0.0f}, anchor::kBottom, {0.0f, 4.0f}, {-2.0f * kCardInset, kProgressHeight}},
      kComingSoonTerm, TypeScale::kLabel, Palette::kSubtleText);
  // Starts hidden; the presenter holds the object and can show veil, lock and caption together.
  unavailable.SetActive(false);
  entry.unavailableGameObject = unavailable;
}

void BuildEntry(GameObject& grid, GAME_IDs gameID, const StartSceneAssets& assets) {
  const std::string resource = MyConstants::ResourceFileName(gameID);
  // The accent from the topic's content goes before the palette's own, which is the fallback.
  const Color accent = assets.TopicAccent(gameID).value_or(Palette::TopicAccent(gameID));
  engine::Button& card = MenuWidgets::ContentButton("Topic " + resource, grid, Placement::At(kTopLeft, {}, kCardSize),
                                                    ButtonStyle::Card());
  auto& entry = card.gameObject().AddComponent<LevelSelector_ItemViewPresenter>();
  entry.gameID = gameID;
  entry.goLevelButton = card;
  GameObject& face = MenuWidgets::ButtonFace(card);

  const Placement accentPlace{kTopLeft, kTopRight, kTop, {0.0f, -kCardInset}, {-2.0f * kCardInset, kAccentHeight}};
  engine::Image& header = InterfaceFactory::ImageObject("Accent", face, accentPlace, accent);
  // The coloured field takes no taps itself, so they go to the card.
  header.raycastTarget = false;
  auto picture = assets.TopicIcon(gameID);
  // A topic without an icon gets a badge in a lighter tone of its accent, which sets it off from
  // the field it stands on.
  if (picture == nullptr) picture = GeneratedSprites::Badge(Palette::Lighter(accent, kStandInLightening), resource);
  MenuWidgets::Picture("Icon", header.gameObject(), Placement::At(anchor::kCentre, {}, kTopicIconSize), picture);

  entry.titleText = MenuWidgets::TermText(
      "Title", face, {kTopLeft, kTopRight, kTop, {0.0f, -kTitleTop}, {-2.0f * kCardInset, kTitleHeight}}, resource,
      TypeScale::kLabel, Palette::kText);
  BuildProgress(face, entry);

  // A topic with a girl's and a boy's pictures shows which ones it opens, as the switch stands.
  if (MyConstants::GameSceneNames(gameID).size() > 1) {
    // Placed at the top left, since the top right belongs to the "Complete" and "Lock" badges.
    engine::Image& variant = MenuWidgets::Badge(
        "Variant", face,
        {kTopLeft, kTopLeft, kTopLeft, {2.0f * kCardInset, -2.0f * kCardInset}, {kBadgeSize, kBadgeSize}},
        Palette::kNeutralText, "girl");
    // The follower sits on the icon and not on the badge, so the badge's round ground stays as it
    // is when the figure changes.
    auto& follower = variant.gameObject().FindChild("Icon")->AddComponent<GenderImageController>();
    follower.female = InterfaceSprites::Get().Icon("girl");
    follower.male = InterfaceSprites::Get().Icon("boy");
  }
  engine::Image& complete = MenuWidgets::Badge(
      "Complete", face,
      {kTopRight, kTopRight, kTopRight, {-2.0f * kCardInset, -2.0f * kCardInset}, {kBadgeSize, kBadgeSize}},
      Palette::kCorrect, "check");
  entry.completeImage = complete;
  // Hidden from the start, so a new card does not look finished before its presenter has had its
  // say.
  complete.gameObject().SetActive(false);
  // Comes last so that the veil lies over the accent and the icon made above.
  BuildUnavailable(face, entry, accentPlace);
}

ScrollToTop& BuildTopicGrid(GameObject& canvas, const StartSceneAssets& assets) {
  // The grid's side padding of 12 makes up for what is taken off here, so the cards stand exactly
  // kMargin from the screen's edge.
  const float inset = kMargin - static_cast<float>(kGridSidePadding);
  // Covers the canvas below the top bar. The height is 112 less than the canvas and the centre
  // lies 56 lower, which puts the top edge at 112 and leaves the bottom edge on the canvas's own.
  GameObject& scroll = InterfaceFactory::Rect(
      "TopicScroll", canvas,
      {{0.0f, 0.0f}, {1.0f, 1.0f}, anchor::kCentre, {0.0f, -kTopBarHeight * 0.5f}, {-2.0f * inset, -kTopBarHeight}});
  // Takes the drags that start between the cards.
  engine::Image& viewport = InterfaceFactory::Rect("Viewport", scroll, Placement::Fill()).AddComponent<engine::Image>();
  // The image is there to be hit, not seen, hence the clear colour.
  viewport.color = Color::Clear();
  GameObject& content = InterfaceFactory::Rect(TopicMenuBuilder::kMenuContentName, viewport.gameObject(),
                                               {kTopLeft, kTopRight, kTop, {}, {0.0f, kCardSize.y}});
  auto& grid = content.AddComponent<engine::GridLayoutGroup>();
  grid.cellSize = kCardSize;
  grid.spacing = kCardSpacing;
  grid.padding = {kGridSidePadding, kGridSidePadding, kGridTopPadding, kGridBottomPadding};
  grid.childAlignment = engine::TextAnchor::UpperCenter;
  // The number of columns is not set on the grid here; the counts for the screen shapes go to the
  // cell-size component below.
  grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  content.AddComponent<engine::GridContentFitter>();
  // The cards share the menu's width at every window size; their height stays.
  auto& cells = content.AddComponent<AdjustGridLayoutCellSize>();
  cells.grid = grid;
  cells.baseTransform = static_cast<engine::RectTransform&>(content.transform());
  cells.expand = AdjustGridLayoutCellSize::Axis::X;
  cells.ratioMode = AdjustGridLayoutCellSize::RatioMode::Free;
  cells.columnsPortraitMobile = kColumnsPortraitMobile;
  cells.columnsPortraitTablet = kColumnsPortraitTablet;
  cells.columnsLandscapeTablet = kColumnsLandscapeTablet;
  cells.columnsLandscapeMobile = kColumnsLandscapeMobile;
  // The cards follow the topic numbers from 0 to kGameIdCount - 1. The cast relies on the
  // catalogue numbering its topics without gaps.
  for (int id = 0; id < kGameIdCount; ++id) BuildEntry(content, static_cast<GAME_IDs>(id), assets);

  // The scroll component sits on the outer object and moves the content inside the viewport, up
  // and down only.
  auto& scrolling = scroll.AddComponent<InertialScrollRect>();
  scrolling.content = static_cast<engine::RectTransform&>(content.transform());
  scrolling.viewport = static_cast<engine::RectTransform&>(viewport.gameObject().transform());
  scrolling.horizontal = false;
  // Sits on the content object, and the caller passes it on as menuTop.
  return content.AddComponent<ScrollToTop>();
}

}  // namespace

// The grid is made before the bar, so the bar is the later child of the canvas and lies over the
// grid. The pointers returned belong to objects of the scene and are good only as long as those
// exist.
TopicMenuObjects TopicMenuBuilder::Build(GameObject& canvas, const StartSceneAssets& assets,
                                         const std::shared_ptr<engine::Sprite>& defaultAvatar) {
  TopicMenuObjects made;
  made.menuTop = &BuildTopicGrid(canvas, assets);
  BuildTopBar(canvas, defaultAvatar, made);
  return made;
}

}  // namespace quorvex
