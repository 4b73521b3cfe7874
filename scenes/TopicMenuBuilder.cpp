#include "scenes/TopicMenuBuilder.h"

#include "catalogue/MyConstants.h"
#include "engine/ui/GridContentFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "layout/InertialScrollRect.h"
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
constexpr Vector2 kChipSize{216.0f, 64.0f};
constexpr float kChipAvatarSize = 44.0f;
constexpr float kMascotSize = 64.0f;

constexpr Vector2 kCardSize{200.0f, 248.0f};
constexpr Vector2 kCardSpacing{24.0f, 24.0f};
constexpr float kCardInset = 8.0f;
constexpr float kAccentHeight = 112.0f;
constexpr Vector2 kTopicIconSize{92.0f, 92.0f};
constexpr float kTitleTop = kCardInset + kAccentHeight + 4.0f;
constexpr float kTitleHeight = 60.0f;
constexpr float kProgressHeight = 44.0f;
constexpr float kRingSize = 40.0f;
constexpr float kBadgeSize = 36.0f;
constexpr float kVeilAlpha = 0.6f;
constexpr float kStandInLightening = 0.45f;

constexpr const char* kSubtitleTerm = "Choose a topic";
constexpr const char* kComingSoonTerm = "Coming soon";
constexpr const char* kGameName = "Quorvex";

// The round mark beside the game's name: the girl or the boy, as the setting is.
void BuildMascot(GameObject& bar) {
  engine::Image& mascot = MenuWidgets::Badge(
      "Mascot", bar, {kTopLeft, kTopLeft, kTopLeft, {kMargin, -kBarButtonTop}, {kMascotSize, kMascotSize}},
      Palette::kPrimary, "girl");
  GameObject& figure = *mascot.gameObject().FindChild("Icon");
  auto& follower = figure.AddComponent<GenderImageController>();
  follower.female = InterfaceSprites::Get().Icon("girl");
  follower.male = InterfaceSprites::Get().Icon("boy");
}

void BuildTopBar(GameObject& canvas, const std::shared_ptr<engine::Sprite>& defaultAvatar, TopicMenuObjects& made) {
  GameObject& bar = InterfaceFactory::Rect("TopBar", canvas, {kTopLeft, kTopRight, kTop, {}, {0.0f, kTopBarHeight}});
  BuildMascot(bar);
  const float textLeft = kMargin + kMascotSize + kBarSpacing;
  InterfaceFactory::HeadingObject("GameTitle", bar, {kTopLeft, kTopLeft, kTopLeft, {textLeft, -12.0f}, {260.0f, 52.0f}},
                                  kGameName, TypeScale::kTitle)
      .alignment = engine::TextAnchor::MiddleLeft;
  MenuWidgets::TermText("Subtitle", bar, {kTopLeft, kTopLeft, kTopLeft, {textLeft, -64.0f}, {300.0f, 30.0f}},
                        kSubtitleTerm, TypeScale::kLabel, Palette::kSubtleText, engine::TextAnchor::MiddleLeft);

  float right = -kMargin;
  made.settingsButton = &InterfaceFactory::IconButtonObject(
      "SettingsButton", bar, {kTopRight, kTopRight, kTopRight, {right, -kBarButtonTop}, kBarButtonSize}, "settings",
      ButtonStyle::Neutral());
  right -= kBarButtonSize.x + kBarSpacing;

  // The girl/boy switch: its icon shows the setting.
  engine::Button& gender = InterfaceFactory::IconButtonObject(
      "GenderSwitch", bar, {kTopRight, kTopRight, kTopRight, {right, -kBarButtonTop}, kBarButtonSize}, "girl",
      ButtonStyle::Neutral());
  auto& genderSwitch = gender.gameObject().AddComponent<GenderController>();
  genderSwitch.icon = *gender.gameObject().FindChild("Icon")->GetComponent<engine::Image>();
  genderSwitch.female = InterfaceSprites::Get().Icon("girl");
  genderSwitch.male = InterfaceSprites::Get().Icon("boy");
  MenuWidgets::Bind(gender, [control = engine::Ref<GenderController>(genderSwitch)] {
    if (control) control->ChangeGender();
  });
  right -= kBarButtonSize.x + kBarSpacing;

  // The current player's chip: its face is the player manager's player panel.
  engine::Button& chip = MenuWidgets::ContentButton(
      "PlayerChip", bar, {kTopRight, kTopRight, kTopRight, {right, -kBarButtonTop}, kChipSize}, ButtonStyle::Neutral());
  GameObject& face = MenuWidgets::ButtonFace(chip);
  GameObject& mask = InterfaceFactory::Rect(
      "Mask", face, {anchor::kLeft, anchor::kLeft, anchor::kLeft, {10.0f, 0.0f}, {kChipAvatarSize, kChipAvatarSize}});
  MenuWidgets::Picture("Avatar", mask, Placement::Fill(), defaultAvatar);
  const float nameLeft = 20.0f + kChipAvatarSize;
  MenuWidgets::PlainText("Name", face,
                         {{0.0f, 0.0f}, {1.0f, 1.0f}, anchor::kLeft, {nameLeft, 0.0f}, {-nameLeft - 12.0f, 0.0f}}, "",
                         TypeScale::kBody, Palette::kNeutralText, engine::TextAnchor::MiddleLeft)
      .wrap = false;
  made.playersButton = &chip;
  made.playerPanel = &face;
}

void BuildProgress(GameObject& face, LevelSelector_ItemViewPresenter& entry) {
  GameObject& progress = InterfaceFactory::Rect(
      "Progress", face,
      {{0.0f, 0.0f}, {1.0f, 0.0f}, anchor::kBottom, {0.0f, 4.0f}, {-2.0f * kCardInset, kProgressHeight}});
  entry.percentageImage = InterfaceFactory::ProgressRingObject(
      "Ring", progress, Placement::At(anchor::kCentre, {-32.0f, 0.0f}, {kRingSize, kRingSize}));
  engine::Text& percentage =
      MenuWidgets::PlainText("Percentage", progress, Placement::At(anchor::kCentre, {22.0f, 0.0f}, {64.0f, kRingSize}),
                             "", TypeScale::kLabel, Palette::kNeutralText, engine::TextAnchor::MiddleLeft);
  percentage.bold = true;
  entry.percentageText = percentage;
  entry.percentGameObject = progress;
}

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
  unavailable.SetActive(false);
  entry.unavailableGameObject = unavailable;
}

void BuildEntry(GameObject& grid, GAME_IDs gameID, const StartSceneAssets& assets) {
  const std::string resource = MyConstants::ResourceFileName(gameID);
  const Color accent = assets.TopicAccent(gameID).value_or(Palette::TopicAccent(gameID));
  engine::Button& card = MenuWidgets::ContentButton("Topic " + resource, grid, Placement::At(kTopLeft, {}, kCardSize),
                                                    ButtonStyle::Card());
  auto& entry = card.gameObject().AddComponent<LevelSelector_ItemViewPresenter>();
  entry.gameID = gameID;
  entry.goLevelButton = card;
  GameObject& face = MenuWidgets::ButtonFace(card);

  const Placement accentPlace{kTopLeft, kTopRight, kTop, {0.0f, -kCardInset}, {-2.0f * kCardInset, kAccentHeight}};
  engine::Image& header = InterfaceFactory::ImageObject("Accent", face, accentPlace, accent);
  header.raycastTarget = false;
  auto picture = assets.TopicIcon(gameID);
  if (picture == nullptr) picture = GeneratedSprites::Badge(Palette::Lighter(accent, kStandInLightening), resource);
  MenuWidgets::Picture("Icon", header.gameObject(), Placement::At(anchor::kCentre, {}, kTopicIconSize), picture);

  entry.titleText = MenuWidgets::TermText(
      "Title", face, {kTopLeft, kTopRight, kTop, {0.0f, -kTitleTop}, {-2.0f * kCardInset, kTitleHeight}}, resource,
      TypeScale::kLabel, Palette::kText);
  BuildProgress(face, entry);

  engine::Image& complete = MenuWidgets::Badge(
      "Complete", face,
      {kTopRight, kTopRight, kTopRight, {-2.0f * kCardInset, -2.0f * kCardInset}, {kBadgeSize, kBadgeSize}},
      Palette::kCorrect, "check");
  entry.completeImage = complete;
  complete.gameObject().SetActive(false);
  BuildUnavailable(face, entry, accentPlace);
}

void BuildTopicGrid(GameObject& canvas, const StartSceneAssets& assets) {
  GameObject& scroll = InterfaceFactory::Rect(
      "TopicScroll", canvas,
      {{0.0f, 0.0f}, {1.0f, 1.0f}, anchor::kCentre, {0.0f, -kTopBarHeight * 0.5f}, {-2.0f * kMargin, -kTopBarHeight}});
  // Takes the drags that start between the cards.
  engine::Image& viewport = InterfaceFactory::Rect("Viewport", scroll, Placement::Fill()).AddComponent<engine::Image>();
  viewport.color = Color::Clear();
  GameObject& content = InterfaceFactory::Rect(TopicMenuBuilder::kMenuContentName, viewport.gameObject(),
                                               {kTopLeft, kTopRight, kTop, {}, {0.0f, kCardSize.y}});
  auto& grid = content.AddComponent<engine::GridLayoutGroup>();
  grid.cellSize = kCardSize;
  grid.spacing = kCardSpacing;
  // Room for the cards' shadows and their pop.
  grid.padding = {0, 0, 12, 32};
  grid.childAlignment = engine::TextAnchor::UpperCenter;
  content.AddComponent<engine::GridContentFitter>();
  for (int id = 0; id < kGameIdCount; ++id) BuildEntry(content, static_cast<GAME_IDs>(id), assets);

  auto& scrolling = scroll.AddComponent<InertialScrollRect>();
  scrolling.content = static_cast<engine::RectTransform&>(content.transform());
  scrolling.viewport = static_cast<engine::RectTransform&>(viewport.gameObject().transform());
  scrolling.horizontal = false;
}

}  // namespace

TopicMenuObjects TopicMenuBuilder::Build(GameObject& canvas, const StartSceneAssets& assets,
                                         const std::shared_ptr<engine::Sprite>& defaultAvatar) {
  TopicMenuObjects made;
  BuildTopicGrid(canvas, assets);
  BuildTopBar(canvas, defaultAvatar, made);
  return made;
}

}  // namespace quorvex
