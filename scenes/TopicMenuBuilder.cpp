#include "scenes/TopicMenuBuilder.h"

#include "catalogue/MyConstants.h"
#include "engine/ui/GridContentFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "scenes/GeneratedSprites.h"
#include "scenes/MenuWidgets.h"
#include "scenes/Palette.h"
#include "scenes/StartSceneAssets.h"
#include "shell/GenderController.h"
#include "shell/GenderImageController.h"
#include "shell/LevelSelector_ItemViewPresenter.h"

namespace quorvex {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

using anchor::kTopLeft;
using anchor::kTopRight;
using anchor::kTop;
constexpr float kMargin = 24.0f;
constexpr float kTopBarHeight = 112.0f;
constexpr Vector2 kBarButtonSize{64.0f, 64.0f};
constexpr float kBarButtonTop = 20.0f;
constexpr float kBarSpacing = 12.0f;
constexpr Vector2 kChipSize{236.0f, 64.0f};
constexpr Vector2 kChipAvatarSize{48.0f, 48.0f};

constexpr Vector2 kCardSize{200.0f, 248.0f};
constexpr Vector2 kCardSpacing{24.0f, 24.0f};
constexpr float kCardBand = 6.0f;
constexpr float kAccentHeight = 124.0f;
constexpr Vector2 kTopicIconSize{100.0f, 100.0f};
constexpr float kBadgeSize = 40.0f;
constexpr float kVeilAlpha = 0.6f;
constexpr float kStandInLightening = 0.45f;

constexpr const char* kSubtitleTerm = "Choose a topic";
constexpr const char* kComingSoonTerm = "Coming soon";
constexpr const char* kGameName = "Quorvex";

// A flat picture of one colour, for images that swap colours by sprite.
std::shared_ptr<engine::Sprite> Flat(Color color, const std::string& name) {
  auto texture = std::make_shared<engine::Texture>(1, 1, name);
  texture->SetPixel(0, 0, color);
  return engine::Sprite::Create(texture, {0.5f, 0.5f}, engine::Sprite::kDefaultPixelsPerUnit, name);
}

// A round badge at a card's upper-right corner with an icon in it.
GameObject& CornerBadge(const std::string& name, GameObject& card, Color color, const std::shared_ptr<engine::Sprite>& icon) {
  engine::Image& badge = InterfaceFactory::ImageObject(
      name, card, {kTopRight, kTopRight, kTopRight, {-8.0f, -8.0f}, {kBadgeSize, kBadgeSize}}, color);
  badge.sprite = GeneratedSprites::Disc();
  badge.raycastTarget = false;
  MenuWidgets::Picture("Icon", badge.gameObject(), Placement::Fill(9.0f), icon).color = palette::kTextOnColour;
  return badge.gameObject();
}

void BuildTopBar(GameObject& canvas, const StartSceneAssets& assets, const std::shared_ptr<engine::Sprite>& defaultAvatar,
                 TopicMenuObjects& made) {
  GameObject& bar = InterfaceFactory::Rect("TopBar", canvas, {kTopLeft, kTopRight, kTop, {}, {0.0f, kTopBarHeight}});
  MenuWidgets::PlainText("GameTitle", bar, {kTopLeft, kTopLeft, kTopLeft, {kMargin, -14.0f}, {320.0f, 52.0f}}, kGameName,
                         kTitleFontSize, palette::kText, engine::TextAnchor::MiddleLeft);
  MenuWidgets::TermText("Subtitle", bar, {kTopLeft, kTopLeft, kTopLeft, {kMargin, -66.0f}, {360.0f, 32.0f}}, kSubtitleTerm,
                        kBodyFontSize, palette::kSubtleText, engine::TextAnchor::MiddleLeft);

  float right = -kMargin;
  engine::Button& settings =
      MenuWidgets::IconButton("SettingsButton", bar, {kTopRight, kTopRight, kTopRight, {right, -kBarButtonTop}, kBarButtonSize},
                              assets.Picture(StartSceneAssets::IconPath("settings")), "\u2699", MenuWidgets::kNeutral);
  made.settingsButton = &settings;
  right -= kBarButtonSize.x + kBarSpacing;

  // The girl/boy switch: its icon and its colour follow the setting.
  const auto girl = assets.Picture(StartSceneAssets::AvatarPath("Avatar_1_1"));
  const auto boy = assets.Picture(StartSceneAssets::AvatarPath("Avatar_1_2"));
  engine::Button& gender =
      MenuWidgets::IconButton("GenderSwitch", bar, {kTopRight, kTopRight, kTopRight, {right, -kBarButtonTop}, kBarButtonSize},
                              nullptr, "", MenuWidgets::kNeutral);
  gender.GetComponent<engine::Image>()->color = Color::White();
  auto& faceColour = gender.gameObject().AddComponent<GenderImageController>();
  faceColour.female = Flat(palette::Lighter(palette::kGirl, 0.55f), "girl face");
  faceColour.male = Flat(palette::Lighter(palette::kBoy, 0.55f), "boy face");
  engine::Image& icon = MenuWidgets::Picture("Icon", gender.gameObject(),
                                             Placement::At({0.5f, 0.5f}, {0.0f, 2.5f}, kBarButtonSize * 0.7f), nullptr);
  icon.color = Color::White();
  auto& genderSwitch = gender.gameObject().AddComponent<GenderController>();
  genderSwitch.icon = icon;
  genderSwitch.female = girl ? girl : GeneratedSprites::Badge(palette::kGirl, "girl");
  genderSwitch.male = boy ? boy : GeneratedSprites::Badge(palette::kBoy, "boy");
  MenuWidgets::Bind(gender, [control = engine::Ref<GenderController>(genderSwitch)] {
    if (control) control->ChangeGender();
  });
  right -= kBarButtonSize.x + kBarSpacing;

  // The current player's chip: the player manager writes its name and avatar.
  GameObject& chip = MenuWidgets::Slab("PlayerChip", bar, {kTopRight, kTopRight, kTopRight, {right, -kBarButtonTop}, kChipSize},
                                       MenuWidgets::kNeutral, 5.0f);
  GameObject& mask = InterfaceFactory::Rect("Mask", chip, {{0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {10.0f, 2.5f}, kChipAvatarSize});
  MenuWidgets::Picture("Avatar", mask, Placement::Fill(), defaultAvatar);
  const float nameLeft = 10.0f + kChipAvatarSize.x + 10.0f;
  MenuWidgets::PlainText("Name", chip, {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.5f}, {nameLeft, 2.5f}, {-nameLeft - 10.0f, -5.0f}}, "",
                         kBodyFontSize, palette::kNeutralText, engine::TextAnchor::MiddleLeft)
      .wrap = false;
  made.playersButton = &chip.AddComponent<engine::Button>();
  made.playerPanel = &chip;
}

void BuildEntry(GameObject& grid, GAME_IDs gameID, const StartSceneAssets& assets) {
  const std::string resource = MyConstants::ResourceFileName(gameID);
  const Color accent = palette::TopicAccent(gameID);
  GameObject& card = MenuWidgets::Slab("Topic " + resource, grid, Placement::At(kTopLeft, {}, kCardSize), MenuWidgets::kPanelFace,
                                       kCardBand);
  auto& entry = card.AddComponent<LevelSelector_ItemViewPresenter>();
  entry.gameID = gameID;
  entry.goLevelButton = card.AddComponent<engine::Button>();

  engine::Image& header =
      InterfaceFactory::ImageObject("Accent", card, {kTopLeft, kTopRight, kTop, {}, {0.0f, kAccentHeight}}, accent);
  header.raycastTarget = false;
  auto picture = assets.Picture(StartSceneAssets::TopicIconPath(gameID));
  if (picture == nullptr) picture = GeneratedSprites::Badge(palette::Lighter(accent, kStandInLightening), resource);
  MenuWidgets::Picture("Icon", header.gameObject(), Placement::At({0.5f, 0.5f}, {}, kTopicIconSize), picture);

  const float titleTop = kAccentHeight + 4.0f;
  // Room for three lines: the longest titles take them in some languages.
  engine::Text& title = MenuWidgets::TermText("Title", card, {kTopLeft, kTopRight, kTop, {0.0f, -titleTop}, {-16.0f, 72.0f}},
                                              resource, kSmallFontSize, palette::kText);
  entry.titleText = title;

  GameObject& progress =
      InterfaceFactory::Rect("Progress", card, {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, kCardBand + 12.0f}, {-32.0f, 26.0f}});
  const Placement track{{0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {}, {112.0f, 12.0f}};
  InterfaceFactory::ImageObject("Track", progress, track, palette::kTrack).raycastTarget = false;
  engine::Image& fill = InterfaceFactory::ImageObject("Fill", progress, track, palette::kFill);
  fill.type = engine::Image::Type::Filled;
  fill.fillMethod = engine::Image::FillMethod::Horizontal;
  fill.fillOrigin = static_cast<int>(engine::Image::OriginHorizontal::Left);
  fill.raycastTarget = false;
  entry.percentageImage = fill;
  entry.percentageText = MenuWidgets::PlainText("Percentage", progress,
                                                {{1.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.5f}, {}, {56.0f, 0.0f}}, "",
                                                kSmallFontSize, palette::kNeutralText, engine::TextAnchor::MiddleRight);
  entry.percentGameObject = progress;

  engine::Image& complete = MenuWidgets::Picture(
      "Complete", card, {kTopRight, kTopRight, kTopRight, {-8.0f, -8.0f}, {kBadgeSize, kBadgeSize}}, MenuWidgets::CheckMark());
  entry.completeImage = complete;
  complete.gameObject().SetActive(false);

  GameObject& unavailable = InterfaceFactory::Rect("Unavailable", card, Placement::Fill());
  // A veil pales the topic's picture; the rest of the card stays as it is.
  InterfaceFactory::ImageObject("Veil", unavailable, {kTopLeft, kTopRight, kTop, {}, {0.0f, kAccentHeight}},
                                Color(1.0f, 1.0f, 1.0f, kVeilAlpha))
      .raycastTarget = false;
  auto lock = assets.Picture(StartSceneAssets::IconPath("lock"));
  CornerBadge("Lock", unavailable, palette::kNeutralText, lock ? lock : GeneratedSprites::Padlock());
  MenuWidgets::TermText("Soon", unavailable, {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, kCardBand + 12.0f}, {-16.0f, 26.0f}},
                        kComingSoonTerm, kSmallFontSize, palette::kNeutralText);
  unavailable.SetActive(false);
  entry.unavailableGameObject = unavailable;
}

void BuildTopicGrid(GameObject& canvas, const StartSceneAssets& assets) {
  GameObject& scroll = InterfaceFactory::Rect(
      "TopicScroll", canvas, {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, -kTopBarHeight * 0.5f}, {-2.0f * kMargin, -kTopBarHeight}});
  engine::Image& viewport = InterfaceFactory::ImageObject("Viewport", scroll, Placement::Fill(), Color::Clear());
  GameObject& content = InterfaceFactory::Rect(TopicMenuBuilder::kMenuContentName, viewport.gameObject(),
                                               {kTopLeft, kTopRight, kTop, {}, {0.0f, kCardSize.y}});
  auto& grid = content.AddComponent<engine::GridLayoutGroup>();
  grid.cellSize = kCardSize;
  grid.spacing = kCardSpacing;
  grid.padding = {0, 0, 8, 32};
  grid.childAlignment = engine::TextAnchor::UpperCenter;
  content.AddComponent<engine::GridContentFitter>();
  for (int id = 0; id < kGameIdCount; ++id) BuildEntry(content, static_cast<GAME_IDs>(id), assets);

  auto& scrolling = scroll.AddComponent<engine::ScrollRect>();
  scrolling.content = static_cast<engine::RectTransform&>(content.transform());
  scrolling.viewport = static_cast<engine::RectTransform&>(viewport.gameObject().transform());
  scrolling.horizontal = false;
}

}  // namespace

TopicMenuObjects TopicMenuBuilder::Build(GameObject& canvas, const StartSceneAssets& assets,
                                         const std::shared_ptr<engine::Sprite>& defaultAvatar) {
  TopicMenuObjects made;
  BuildTopicGrid(canvas, assets);
  BuildTopBar(canvas, assets, defaultAvatar, made);
  return made;
}

}  // namespace quorvex
