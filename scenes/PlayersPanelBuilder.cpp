/*
 * Builds the overlay in which players are picked, added, edited and removed, and wires it to the
 * player manager. The work goes both ways: controls call the manager when pressed, and the builder
 * stores the editor fields, the templates, the list and the avatar choice in the manager's own
 * fields. The editor is built before the avatar choice, because each avatar button sends its
 * picture to the component that the editor puts on its large avatar. Sizes are worked out at
 * compile time from a few base measures, so that both screen shapes hold the same content.
 */
#include "scenes/PlayersPanelBuilder.h"

#include "catalogue/MyConstants.h"
#include "engine/services/Localization.h"
#include "engine/services/Prefs.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ToggleGroup.h"
#include "layout/ScrollToTop.h"
#include "players/PlayerManager.h"
#include "scenes/MenuWidgets.h"
#include "scenes/StartSceneAssets.h"
#include "scenes/kit/ClickPop.h"
#include "scenes/kit/InterfaceSprites.h"
#include "scenes/kit/KitMetrics.h"
#include "shell/AvatarSelectManager.h"
#include "shell/AvatarSelected.h"
#include "shell/Modal_WindowViewPresenter.h"

namespace quorvex {
namespace {

using anchor::kTop;
using anchor::kTopLeft;
using engine::GameObject;
using engine::Ref;
using engine::Vector2;

constexpr float kInset = KitMetrics::kSafeMargin;
constexpr float kBodyTop = 84.0f;
// The current player's profile (the editor, and below it the avatar choice)
// in one half, the players list in the other: side by side on a landscape
// screen, one above the other on a portrait one. Players two a row, up to
// five and the add tile; avatars six a row, square, as large as the half's
// width allows.
constexpr float kEditAvatarSize = 112.0f;
constexpr float kFieldHeight = 56.0f;
constexpr float kEditorButtonHeight = 52.0f;
constexpr float kEditorButtonsGap = 12.0f;
// The avatar, a gap and the button row: 112 + 12 + 52 = 176. The avatar choice is placed from this
// sum, so a taller editor moves the title and the grid down by itself.
constexpr float kEditorHeight = kEditAvatarSize + kEditorButtonsGap + kEditorButtonHeight;
constexpr float kAvatarsTitleTop = kEditorHeight + kInset;
constexpr float kAvatarsTitleHeight = 28.0f;
constexpr float kAvatarsTop = kAvatarsTitleTop + kAvatarsTitleHeight + 8.0f;
constexpr std::int32_t kAvatarsPerRow = 6;
constexpr float kAvatarSpacing = 12.0f;
// Three rows of avatars as wide as the panel's width gives them: the whole
// width less the margins in a column, half of it less a gutter side by side.
constexpr float kPortraitWidth = 680.0f;
constexpr float kLandscapeWidth = 1040.0f;
// Takes the five gaps out of the row, divides the rest by six and stacks three such squares with
// two gaps. A row 660 wide gives avatars of 100 and a height of 324. More than 18 avatars would
// need more rows than this allows for.
constexpr float AvatarsHeight(float rowWidth) {
  const float avatar = (rowWidth - (kAvatarsPerRow - 1) * kAvatarSpacing) / kAvatarsPerRow;
  return 3.0f * avatar + 2.0f * kAvatarSpacing;
}
// The avatar size in the portrait column, whose row is 680 less two insets. Half of the landscape
// panel gives 520 less one and a half, so its avatars come out smaller.
constexpr float kWidestAvatar =
    (kPortraitWidth - 2.0f * kInset - (kAvatarsPerRow - 1) * kAvatarSpacing) / kAvatarsPerRow;
constexpr float kProfileHeight = kAvatarsTop + AvatarsHeight(kPortraitWidth - 2.0f * kInset);
constexpr float kProfileHeightSideBySide = kAvatarsTop + AvatarsHeight(kLandscapeWidth * 0.5f - 1.5f * kInset);
constexpr std::int32_t kEntriesPerRow = 2;
constexpr float kEntryHeight = 64.0f;
constexpr Vector2 kEntrySpacing{12.0f, 10.0f};
// Three rows of two hold the five players and the add tile: 3 * 64 + 2 * 10 = 212. A higher limit
// on players needs another row here.
constexpr float kListHeight = 3.0f * kEntryHeight + 2.0f * kEntrySpacing.y;
constexpr float kBodyPortrait = kProfileHeight + kInset + kListHeight;
// Side by side, only the taller half counts. That is the profile, whose avatars alone start at 212
// plus an inset, already below the end of the list. In portrait the two heights add up.
constexpr Vector2 kPanelLandscape{kLandscapeWidth, kBodyTop + kProfileHeightSideBySide + kInset};
constexpr Vector2 kPanelPortrait{kPortraitWidth, kBodyTop + kBodyPortrait + kInset};
constexpr float kEntryAvatarSize = 44.0f;
constexpr float kCheckSize = 26.0f;

constexpr const char* kHeadingTerm = "Players";
constexpr const char* kAddPlayerTerm = "Add player";
constexpr const char* kNameTerm = "Name";
constexpr const char* kSaveTerm = "Save";
constexpr const char* kRemoveTerm = "Remove";
constexpr const char* kCancelTerm = "Cancel";
constexpr const char* kRemoveTitleTerm = "Remove this player?";
constexpr const char* kRemoveMessageTerm = "Their best scores are removed too.";
constexpr const char* kAvatarsTerm = "Choose an avatar";

// Read from the preferences at each call and not kept, so two calls around a selection show
// whether the current player changed.
int CurrentPlayerId() { return engine::Prefs::Get().GetInt(MyConstants::PP_CURRENT_PLAYER_ID); }

// A round picture frame in `colour`, the avatar inside it. The circle is
// stretched whole, so that it stays a circle at any size.
engine::Image& AvatarFrame(const std::string& name, GameObject& parent, const Placement& placement, float inset,
                           const std::shared_ptr<engine::Sprite>& avatar, engine::Color colour) {
  // Makes the round background, then an inset holder with the avatar in it. The inset leaves a rim
  // of the frame's colour: 2 on a frame of 44 leaves 40 for the picture, 6 on 112 leaves 100. The
  // returned image is the avatar and not the frame.
  engine::Image& frame = InterfaceFactory::Rect(name, parent, placement).AddComponent<engine::Image>();
  frame.sprite = InterfaceSprites::Get().Shape(InterfaceSprites::kCircle);
  frame.color = colour;
  frame.raycastTarget = false;
  GameObject& mask = InterfaceFactory::Rect("Mask", frame.gameObject(), Placement::Fill(inset));
  return MenuWidgets::Picture("Avatar", mask, Placement::Fill(), avatar);
}

// One entry of the players list: a toggle, on for the current player, that
// shows a green check while it is on.
// Choosing another player brings the topic menu back to its top, where that
// player's progress starts.
GameObject& BuildEntryTemplate(GameObject& holder, engine::ToggleGroup& group, PlayerManager& players,
                               const std::shared_ptr<engine::Sprite>& avatar, ScrollToTop& menuTop) {
  const Vector2 entrySize{kEntryHeight * 3.0f, kEntryHeight};
  GameObject& entry =
      InterfaceFactory::ImageObject("PlayerItem", holder, Placement::At(kTopLeft, {}, entrySize), Palette::kNeutral)
          .gameObject();
  // Kept inactive, so its text takes no part in what the entry shows.
  MenuWidgets::PlainText("ID", entry, Placement::Fill(), "").gameObject().SetActive(false);
  AvatarFrame("Avatar BG", entry,
              {anchor::kLeft, anchor::kLeft, anchor::kLeft, {10.0f, 0.0f}, {kEntryAvatarSize, kEntryAvatarSize}}, 2.0f,
              avatar, Palette::kPanel);
  // The avatar's left margin of 10, its width of 44 and 10 more: the name starts at 64. Its width
  // leaves 42 free at the right, for the check of 26, its margin of 10 and a space of 6. In an
  // entry 192 wide the name has 86.
  const float nameLeft = 20.0f + kEntryAvatarSize;
  MenuWidgets::PlainText(
      "Name", entry,
      {{0.0f, 0.0f}, {1.0f, 1.0f}, anchor::kLeft, {nameLeft, 0.0f}, {-nameLeft - kCheckSize - 16.0f, 0.0f}}, "",
      TypeScale::kLabel, Palette::kNeutralText, engine::TextAnchor::MiddleLeft)
      .wrap = false;
  engine::Image& selected = InterfaceFactory::IconObject(
      "Selected", entry, {anchor::kRight, anchor::kRight, anchor::kRight, {-10.0f, 0.0f}, {kCheckSize, kCheckSize}},
      "check", Palette::kPrimary);

  engine::Toggle& toggle = entry.AddComponent<engine::Toggle>();
  toggle.graphic = selected;
  toggle.SetGroup(&group);
  // Runs for the entry switched off as well as for the one switched on. Both reach PlayerSelected,
  // but only the one switched on goes on to the editor and the scroll.
  toggle.onValueChanged.AddPersistentListener([manager = Ref<PlayerManager>(players), self = Ref<GameObject>(entry),
                                               top = Ref<ScrollToTop>(menuTop)](bool isOn) {
    if (!manager || !self) return;
    // Has to be read before PlayerSelected, which can change the stored id. Comparing the two
    // afterwards keeps the menu where it is when the current player is chosen again.
    const int before = CurrentPlayerId();
    manager->PlayerSelected(*self);
    if (!isOn) return;
    manager->EditPlayer();
    if (top && CurrentPlayerId() != before) top->Adjust();
  });
  entry.AddComponent<ClickPop>();
  return entry;
}

// Makes the tile that adds a player, in the same size as an entry so that it fits the same grid
// cell.
GameObject& BuildAddTemplate(GameObject& holder, PlayerManager& players, ScrollToTop& menuTop) {
  engine::Button& add =
      MenuWidgets::TermButton("AddPlayer", holder, Placement::At(kTopLeft, {}, {kEntryHeight * 3.0f, kEntryHeight}),
                              kAddPlayerTerm, ButtonStyle::Primary(), "plus");
  add.gameObject().FindChild("Text")->GetComponent<engine::Text>()->fontSize = TypeScale::kLabel;
  MenuWidgets::Bind(add, [manager = Ref<PlayerManager>(players), top = Ref<ScrollToTop>(menuTop)] {
    if (!manager) return;
    // The new player comes first, then the name field takes the input, so that typing can begin at
    // once. The field is looked up at the press and may be absent; the menu still returns to its
    // top.
    manager->AddPlayer(false);
    if (auto* field = manager->editPlayerName.Get()) field->ActivateInputField();
    if (top) top->Adjust();
  });
  return add.gameObject();
}

// The editor at the top of the profile: the avatar at the left with the name
// field beside it, and below them the save and remove buttons.
void BuildEditor(GameObject& half, PlayerManager& players, Modal_WindowViewPresenter& window,
                 const std::shared_ptr<engine::Sprite>& avatar) {
  GameObject& editor = InterfaceFactory::Rect("Editor", half, MenuWidgets::Row(0.0f, kEditorHeight));
  // The reference is to the picture inside the frame, so the new name, the AvatarSelected
  // component and the manager's field all belong to the picture. The avatar choice later looks for
  // that component on this same object.
  engine::Image& edited = AvatarFrame(
      "EditAvatar BG", editor, {kTopLeft, kTopLeft, kTopLeft, {}, {kEditAvatarSize, kEditAvatarSize}}, 6.0f, avatar,
      Palette::kProgressTrack);
  edited.gameObject().name = "EditAvatar";
  edited.gameObject().AddComponent<AvatarSelected>();
  players.editPlayerAvatar = edited;

  // The name beside the avatar, in the middle of its height.
  const float left = kEditAvatarSize + kInset;
  // Lowered by (112 - 56) / 2 = 28, which centres the field on the avatar. Its width is the
  // editor's less `left`, so it ends at the right edge whatever the width.
  engine::InputField& name = MenuWidgets::TextField(
      "NameField", editor,
      {kTopLeft, anchor::kTopRight, kTopLeft, {left, -(kEditAvatarSize - kFieldHeight) * 0.5f}, {-left, kFieldHeight}},
      kNameTerm);
  name.characterLimit = static_cast<int>(PlayersPanelBuilder::kNameCharacterLimit);
  players.editPlayerName = name;

  // Below them, the two buttons share the half's width.
  constexpr float kHalfGap = 8.0f;
  // Each button gives up 8 of its half and shifts 4 outwards, so the outer edges stay flush and 16
  // lies between them. In an editor 400 wide, save covers 0 to 192 and remove 208 to 400.
  const Vector2 buttonSize{-kHalfGap, kEditorButtonHeight};
  engine::Button& save = MenuWidgets::TermButton(
      "SaveButton", editor, {{0.0f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {-kHalfGap * 0.5f, 0.0f}, buttonSize}, kSaveTerm,
      ButtonStyle::Primary(), "check");
  MenuWidgets::Bind(save, [manager = Ref<PlayerManager>(players)] {
    if (manager) manager->UpdatePlayer();
  });
  engine::Button& remove = MenuWidgets::TermButton(
      "RemoveButton", editor, {{0.5f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {kHalfGap * 0.5f, 0.0f}, buttonSize},
      kRemoveTerm, {Palette::kNeutral, Palette::kNeutralBand, Palette::kMiss}, "delete");
  MenuWidgets::Bind(remove, [manager = Ref<PlayerManager>(players), modal = Ref<Modal_WindowViewPresenter>(window)] {
    if (!manager || !modal) return;
    // The texts are translated at the press and not while building, so the window uses the
    // language in force when it opens.
    engine::Localization& localization = engine::Localization::Get();
    modal->ShowWindow(
        localization.Translate(kRemoveTitleTerm), localization.Translate(kRemoveMessageTerm),
        localization.Translate(kRemoveTerm),
        [manager] {
          // Tested again because the answer comes later than the press that opened the window.
          // EditPlayer follows the removal, as it follows a selection, so the editor does not stay
          // on the removed player.
          if (!manager) return;
          manager->RemovePlayer();
          manager->EditPlayer();
        },
        localization.Translate(kCancelTerm), nullptr);
  });
}

// One button per avatar picture, named like it: the player manager finds the
// pictures here, and a press puts the picture into the editor.
GameObject& BuildAvatarChoice(GameObject& half, const std::vector<std::shared_ptr<engine::Sprite>>& avatars,
                              const PlayerManager& players) {
  MenuWidgets::TermText("AvatarsTitle", half, MenuWidgets::Row(kAvatarsTitleTop, kAvatarsTitleHeight), kAvatarsTerm,
                        TypeScale::kLabel, Palette::kSubtleText);
  // From below the title to the half's bottom.
  const float side = MenuWidgets::kHalfInset;
  // Stretched over the half, then shortened by kAvatarsTop and moved down by half of that, which
  // lowers the top edge and leaves the bottom where it was. With a half of 600 and a top of 240,
  // the grid covers the lower 360.
  GameObject& choice = InterfaceFactory::Rect(
      PlayersPanelBuilder::kAvatarsName, half,
      {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, -kAvatarsTop * 0.5f}, {-2.0f * side, -kAvatarsTop}});
  auto& grid = choice.AddComponent<engine::GridLayoutGroup>();
  // A starting size, right for the portrait column; ShareWidth then fits six cells to the width
  // that the grid has.
  grid.cellSize = {kWidestAvatar, kWidestAvatar};
  grid.spacing = {kAvatarSpacing, kAvatarSpacing};
  grid.childAlignment = engine::TextAnchor::UpperCenter;
  MenuWidgets::ShareWidth(choice, grid, kAvatarsPerRow, true);
  const Vector2 cell{kWidestAvatar, kWidestAvatar};
  // Needs BuildEditor to have run: it sets this field and adds the component looked up here.
  const Ref<AvatarSelected> target(players.editPlayerAvatar->GetComponent<AvatarSelected>());
  // The sprites must not be null, since each one's name is read to name its button. An empty list
  // gives an empty grid.
  for (const auto& avatar : avatars) {
    engine::Image& picture =
        InterfaceFactory::Rect(avatar->name, choice, Placement::At(kTopLeft, {}, cell)).AddComponent<engine::Image>();
    picture.sprite = avatar;
    picture.preserveAspect = true;
    engine::Button& button = picture.gameObject().AddComponent<engine::Button>();
    picture.gameObject().AddComponent<ClickPop>();
    MenuWidgets::Bind(button, [target, self = Ref<engine::Image>(picture)] {
      if (target && self) target->SelectAvatar(*self);
    });
  }
  return choice;
}

}  // namespace

GameObject& PlayersPanelBuilder::Build(GameObject& canvas, const std::vector<std::shared_ptr<engine::Sprite>>& avatars,
                                       PlayerManager& players, Modal_WindowViewPresenter& window,
                                       ScrollToTop& menuTop) {
  GameObject& panel = MenuWidgets::Overlay(kPanelName, canvas, kPanelLandscape, kPanelPortrait);
  // The overlay's outer object, parent of the panel. Back switches off this one, so the whole
  // overlay goes and not just the panel on it, and it is also what the caller receives.
  GameObject& root = *panel.parent();
  engine::Button& back = MenuWidgets::PanelHeader(panel, kHeadingTerm, "PlayersBack");
  MenuWidgets::Bind(back, [overlay = Ref<GameObject>(root)] {
    if (overlay) overlay->SetActive(false);
  });
  // The share of a portrait body that goes to the profile and the inset below it; what remains is
  // exactly the list's 212.
  const MenuWidgets::Halves halves = MenuWidgets::SplitBody(panel, kBodyTop, (kProfileHeight + kInset) / kBodyPortrait);
  GameObject& profileHalf = *halves.first;
  GameObject& playersHalf = *halves.second;
  profileHalf.name = "Profile";
  playersHalf.name = "Players";

  GameObject& list = InterfaceFactory::Rect(kListName, playersHalf, MenuWidgets::Row(0.0f, kListHeight));
  auto& layout = list.AddComponent<engine::GridLayoutGroup>();
  layout.cellSize = {kEntryHeight * 3.0f, kEntryHeight};
  layout.spacing = kEntrySpacing;
  layout.childAlignment = engine::TextAnchor::UpperCenter;
  MenuWidgets::ShareWidth(list, layout, kEntriesPerRow, false);
  auto& group = list.AddComponent<engine::ToggleGroup>();

  // With no avatars the editor and the entry template start without a picture, and front() is not
  // called on an empty list.
  const std::shared_ptr<engine::Sprite> defaultAvatar = avatars.empty() ? nullptr : avatars.front();
  BuildEditor(profileHalf, players, window, defaultAvatar);
  // Holds the two templates outside the list's grid, so they take up no cells. Switching off the
  // holder hides both while each stays active itself, so a copy placed elsewhere does not start
  // switched off.
  GameObject& templates = InterfaceFactory::Rect("Templates", panel, Placement::Fill());
  players.playerItemTemplate = BuildEntryTemplate(templates, group, players, defaultAvatar, menuTop);
  players.addPlayerTemplate = BuildAddTemplate(templates, players, menuTop);
  templates.SetActive(false);
  players.playersPanel = list;
  GameObject& choice = BuildAvatarChoice(profileHalf, avatars, players);
  players.avatarsList = choice;
  // Placed on the outer object, so it is switched on and off with the overlay.
  root.AddComponent<AvatarSelectManager>().avatarsPanels = {choice};
  return root;
}

}  // namespace quorvex
