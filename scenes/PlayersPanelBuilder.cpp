#include "scenes/PlayersPanelBuilder.h"

#include "engine/services/Localization.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ToggleGroup.h"
#include "players/PlayerManager.h"
#include "scenes/GeneratedSprites.h"
#include "scenes/MenuWidgets.h"
#include "scenes/Palette.h"
#include "scenes/StartSceneAssets.h"
#include "shell/AvatarSelectManager.h"
#include "shell/AvatarSelected.h"
#include "shell/Modal_WindowViewPresenter.h"

namespace quorvex {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector2;

constexpr Vector2 kPanelSize{680.0f, 576.0f};
using anchor::kTopLeft;
using anchor::kTopRight;
using anchor::kTop;
constexpr float kInset = 24.0f;
constexpr Vector2 kEntrySize{196.0f, 64.0f};
constexpr Vector2 kEntrySpacing{12.0f, 10.0f};
constexpr float kListTop = 76.0f;
constexpr float kEditorTop = 232.0f;
constexpr float kEditAvatarSize = 112.0f;
constexpr Vector2 kFieldSize{360.0f, 56.0f};
constexpr Vector2 kEditorButtonSize{172.0f, 52.0f};
constexpr float kAvatarsTitleTop = 364.0f;
constexpr float kAvatarsTop = 396.0f;
constexpr Vector2 kAvatarCell{56.0f, 56.0f};
constexpr Vector2 kAvatarSpacing{12.0f, 12.0f};
constexpr float kEntryAvatarSize = 44.0f;
constexpr float kSelectedBadgeSize = 26.0f;

constexpr const char* kHeadingTerm = "Players";
constexpr const char* kAddPlayerTerm = "Add player";
constexpr const char* kNameTerm = "Name";
constexpr const char* kSaveTerm = "Save";
constexpr const char* kRemoveTerm = "Remove";
constexpr const char* kCancelTerm = "Cancel";
constexpr const char* kRemoveTitleTerm = "Remove this player?";
constexpr const char* kRemoveMessageTerm = "Their best scores are removed too.";
constexpr const char* kAvatarsTerm = "Choose an avatar";

Placement Below(float top, Vector2 size) { return {kTop, kTop, kTop, {0.0f, -top}, size}; }

// One entry of the players list: a toggle that is on for the current player.
GameObject& BuildEntryTemplate(GameObject& holder, engine::ToggleGroup& group, PlayerManager& players,
                               const std::shared_ptr<engine::Sprite>& avatar) {
  GameObject& entry = MenuWidgets::Slab("PlayerItem", holder, Placement::At(kTopLeft, {}, kEntrySize), MenuWidgets::kNeutral, 5.0f);
  MenuWidgets::PlainText("ID", entry, Placement::Fill(), "", kSmallFontSize, palette::kText).gameObject().SetActive(false);
  engine::Image& background = InterfaceFactory::ImageObject(
      "Avatar BG", entry, {{0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {10.0f, 2.5f}, {kEntryAvatarSize, kEntryAvatarSize}},
      palette::kPanel);
  background.sprite = GeneratedSprites::Disc();
  background.raycastTarget = false;
  GameObject& mask = InterfaceFactory::Rect("Mask", background.gameObject(), Placement::Fill(2.0f));
  MenuWidgets::Picture("Avatar", mask, Placement::Fill(), avatar);
  const float nameLeft = 20.0f + kEntryAvatarSize;
  MenuWidgets::PlainText("Name", entry, {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.5f}, {nameLeft, 2.5f}, {-nameLeft - kSelectedBadgeSize - 12.0f, -5.0f}},
                         "", kSmallFontSize + 2, palette::kNeutralText, engine::TextAnchor::MiddleLeft)
      .wrap = false;
  // Shown on the current player's entry only.
  engine::Image& selected = InterfaceFactory::ImageObject(
      "Selected", entry, {{1.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.5f}, {-8.0f, 2.5f}, {kSelectedBadgeSize, kSelectedBadgeSize}},
      engine::Color::White());
  selected.sprite = MenuWidgets::CheckMark();
  selected.raycastTarget = false;

  engine::Toggle& toggle = entry.AddComponent<engine::Toggle>();
  toggle.graphic = selected;
  toggle.SetGroup(&group);
  toggle.onValueChanged.AddPersistentListener([manager = Ref<PlayerManager>(players), self = Ref<GameObject>(entry)](bool isOn) {
    if (!manager || !self) return;
    manager->PlayerSelected(*self);
    if (isOn) manager->EditPlayer();
  });
  return entry;
}

GameObject& BuildAddTemplate(GameObject& holder, PlayerManager& players) {
  engine::Button& add = MenuWidgets::TermButton("AddPlayer", holder, Placement::At(kTopLeft, {}, kEntrySize), kAddPlayerTerm,
                                                MenuWidgets::kPrimary, kSmallFontSize + 2);
  MenuWidgets::Bind(add, [manager = Ref<PlayerManager>(players)] {
    if (!manager) return;
    manager->AddPlayer(false);
    if (auto* field = manager->editPlayerName.Get()) field->ActivateInputField();
  });
  return add.gameObject();
}

void BuildEditor(GameObject& face, PlayerManager& players, Modal_WindowViewPresenter& window,
                 const std::shared_ptr<engine::Sprite>& avatar) {
  GameObject& editor = InterfaceFactory::Rect("Editor", face, Below(kEditorTop, {kPanelSize.x - 2.0f * kInset, kEditAvatarSize}));
  engine::Image& ring = InterfaceFactory::ImageObject(
      "EditAvatar BG", editor, {{0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {}, {kEditAvatarSize, kEditAvatarSize}}, palette::kTrack);
  ring.sprite = GeneratedSprites::Disc();
  ring.raycastTarget = false;
  engine::Image& edited = MenuWidgets::Picture("EditAvatar", ring.gameObject(), Placement::Fill(6.0f), avatar);
  edited.gameObject().AddComponent<AvatarSelected>();
  players.editPlayerAvatar = edited;

  const float left = kEditAvatarSize + kInset;
  engine::InputField& name = MenuWidgets::TextField(
      "NameField", editor, {kTopLeft, kTopLeft, kTopLeft, {left, 0.0f}, {kFieldSize.x, kFieldSize.y}}, kNameTerm);
  name.characterLimit = static_cast<int>(PlayersPanelBuilder::kNameCharacterLimit);
  players.editPlayerName = name;

  const Vector2 bottomLeft{0.0f, 0.0f};
  engine::Button& save = MenuWidgets::TermButton("SaveButton", editor, {bottomLeft, bottomLeft, bottomLeft, {left, 0.0f}, kEditorButtonSize},
                                                 kSaveTerm, MenuWidgets::kPrimary);
  MenuWidgets::Bind(save, [manager = Ref<PlayerManager>(players)] {
    if (manager) manager->UpdatePlayer();
  });
  engine::Button& remove = MenuWidgets::TermButton(
      "RemoveButton", editor, {bottomLeft, bottomLeft, bottomLeft, {left + kEditorButtonSize.x + 16.0f, 0.0f}, kEditorButtonSize},
      kRemoveTerm, {palette::kNeutral, palette::kNeutralBand, palette::kMiss});
  MenuWidgets::Bind(remove, [manager = Ref<PlayerManager>(players), modal = Ref<Modal_WindowViewPresenter>(window)] {
    if (!manager || !modal) return;
    engine::Localization& localization = engine::Localization::Get();
    modal->ShowWindow(localization.Translate(kRemoveTitleTerm), localization.Translate(kRemoveMessageTerm),
                      localization.Translate(kRemoveTerm),
                      [manager] {
                        if (!manager) return;
                        manager->RemovePlayer();
                        manager->EditPlayer();
                      },
                      localization.Translate(kCancelTerm), nullptr);
  });
}

// One button per avatar picture, named like it: the player manager finds the
// pictures here, and a press puts the picture into the editor.
GameObject& BuildAvatarChoice(GameObject& face, const std::vector<std::shared_ptr<engine::Sprite>>& avatars,
                              const PlayerManager& players) {
  MenuWidgets::TermText("AvatarsTitle", face, Below(kAvatarsTitleTop, {kPanelSize.x - 2.0f * kInset, 28.0f}), kAvatarsTerm,
                        kSmallFontSize, palette::kSubtleText);
  GameObject& choice = InterfaceFactory::Rect(PlayersPanelBuilder::kAvatarsName, face,
                                              Below(kAvatarsTop, {kPanelSize.x - 2.0f * kInset, 2.0f * kAvatarCell.y + kAvatarSpacing.y}));
  auto& grid = choice.AddComponent<engine::GridLayoutGroup>();
  grid.cellSize = kAvatarCell;
  grid.spacing = kAvatarSpacing;
  grid.childAlignment = engine::TextAnchor::UpperCenter;
  const Ref<AvatarSelected> target(players.editPlayerAvatar->GetComponent<AvatarSelected>());
  for (const auto& avatar : avatars) {
    engine::Image& picture = InterfaceFactory::ImageObject(avatar->name, choice, Placement::At(kTopLeft, {}, kAvatarCell), engine::Color::White());
    picture.sprite = avatar;
    picture.preserveAspect = true;
    engine::Button& button = picture.gameObject().AddComponent<engine::Button>();
    MenuWidgets::Bind(button, [target, self = Ref<engine::Image>(picture)] {
      if (target && self) target->SelectAvatar(*self);
    });
  }
  return choice;
}

}  // namespace

GameObject& PlayersPanelBuilder::Build(GameObject& canvas, const StartSceneAssets& assets,
                                       const std::vector<std::shared_ptr<engine::Sprite>>& avatars, PlayerManager& players,
                                       Modal_WindowViewPresenter& window) {
  GameObject& face = MenuWidgets::Overlay(kPanelName, canvas, kPanelSize);
  GameObject& root = *face.parent()->parent();
  engine::Button& back = MenuWidgets::PanelHeader(face, kHeadingTerm, "PlayersBack", assets.Picture(StartSceneAssets::IconPath("back")));
  MenuWidgets::Bind(back, [panel = Ref<GameObject>(root)] {
    if (panel) panel->SetActive(false);
  });

  GameObject& list = InterfaceFactory::Rect(kListName, face, Below(kListTop, {kPanelSize.x - 2.0f * kInset, 2.0f * kEntrySize.y + kEntrySpacing.y}));
  auto& layout = list.AddComponent<engine::GridLayoutGroup>();
  layout.cellSize = kEntrySize;
  layout.spacing = kEntrySpacing;
  layout.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  layout.SetConstraintCount(3);
  layout.childAlignment = engine::TextAnchor::UpperCenter;
  auto& group = list.AddComponent<engine::ToggleGroup>();

  const std::shared_ptr<engine::Sprite> defaultAvatar = avatars.empty() ? nullptr : avatars.front();
  BuildEditor(face, players, window, defaultAvatar);
  GameObject& templates = InterfaceFactory::Rect("Templates", face, Placement::Fill());
  players.playerItemTemplate = BuildEntryTemplate(templates, group, players, defaultAvatar);
  players.addPlayerTemplate = BuildAddTemplate(templates, players);
  templates.SetActive(false);
  players.playersPanel = list;
  GameObject& choice = BuildAvatarChoice(face, avatars, players);
  players.avatarsList = choice;
  root.AddComponent<AvatarSelectManager>().avatarsPanels = {choice};
  return root;
}

}  // namespace quorvex
