#include "scenes/PlayersPanelBuilder.h"

#include "engine/services/Localization.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ToggleGroup.h"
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

constexpr Vector2 kPanelSize{680.0f, 580.0f};
constexpr float kInset = KitMetrics::kSafeMargin;
constexpr float kWidth = kPanelSize.x - 2.0f * kInset;
constexpr Vector2 kEntrySize{196.0f, 64.0f};
constexpr Vector2 kEntrySpacing{12.0f, 10.0f};
constexpr int kEntriesPerRow = 3;
constexpr float kListTop = 80.0f;
constexpr float kEditorTop = 236.0f;
constexpr float kEditAvatarSize = 112.0f;
constexpr Vector2 kFieldSize{360.0f, 56.0f};
constexpr Vector2 kEditorButtonSize{172.0f, 52.0f};
constexpr float kAvatarsTitleTop = 366.0f;
constexpr float kAvatarsTop = 398.0f;
constexpr Vector2 kAvatarCell{56.0f, 56.0f};
constexpr Vector2 kAvatarSpacing{12.0f, 12.0f};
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

Placement Below(float top, Vector2 size) { return {kTop, kTop, kTop, {0.0f, -top}, size}; }

// A round picture frame, the avatar inside it.
engine::Image& AvatarFrame(const std::string& name, GameObject& parent, const Placement& placement, float inset,
                           const std::shared_ptr<engine::Sprite>& avatar) {
  engine::Image& frame = InterfaceFactory::Rect(name, parent, placement).AddComponent<engine::Image>();
  frame.sprite = InterfaceSprites::Get().Shape(InterfaceSprites::kCircle);
  frame.type = engine::Image::Type::Sliced;
  frame.color = Palette::kPanel;
  frame.raycastTarget = false;
  GameObject& mask = InterfaceFactory::Rect("Mask", frame.gameObject(), Placement::Fill(inset));
  return MenuWidgets::Picture("Avatar", mask, Placement::Fill(), avatar);
}

// One entry of the players list: a toggle, on for the current player, that
// shows a green check while it is on.
GameObject& BuildEntryTemplate(GameObject& holder, engine::ToggleGroup& group, PlayerManager& players,
                               const std::shared_ptr<engine::Sprite>& avatar) {
  GameObject& entry =
      InterfaceFactory::ImageObject("PlayerItem", holder, Placement::At(kTopLeft, {}, kEntrySize), Palette::kNeutral)
          .gameObject();
  MenuWidgets::PlainText("ID", entry, Placement::Fill(), "").gameObject().SetActive(false);
  AvatarFrame("Avatar BG", entry,
              {anchor::kLeft, anchor::kLeft, anchor::kLeft, {10.0f, 0.0f}, {kEntryAvatarSize, kEntryAvatarSize}}, 2.0f,
              avatar);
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
  toggle.onValueChanged.AddPersistentListener(
      [manager = Ref<PlayerManager>(players), self = Ref<GameObject>(entry)](bool isOn) {
        if (!manager || !self) return;
        manager->PlayerSelected(*self);
        if (isOn) manager->EditPlayer();
      });
  entry.AddComponent<ClickPop>();
  return entry;
}

GameObject& BuildAddTemplate(GameObject& holder, PlayerManager& players) {
  engine::Button& add = MenuWidgets::TermButton("AddPlayer", holder, Placement::At(kTopLeft, {}, kEntrySize),
                                                kAddPlayerTerm, ButtonStyle::Primary(), "plus");
  add.gameObject().FindChild("Text")->GetComponent<engine::Text>()->fontSize = TypeScale::kLabel;
  MenuWidgets::Bind(add, [manager = Ref<PlayerManager>(players)] {
    if (!manager) return;
    manager->AddPlayer(false);
    if (auto* field = manager->editPlayerName.Get()) field->ActivateInputField();
  });
  return add.gameObject();
}

void BuildEditor(GameObject& panel, PlayerManager& players, Modal_WindowViewPresenter& window,
                 const std::shared_ptr<engine::Sprite>& avatar) {
  GameObject& editor = InterfaceFactory::Rect("Editor", panel, Below(kEditorTop, {kWidth, kEditAvatarSize}));
  engine::Image& edited =
      AvatarFrame("EditAvatar BG", editor,
                  {anchor::kLeft, anchor::kLeft, anchor::kLeft, {}, {kEditAvatarSize, kEditAvatarSize}}, 6.0f, avatar);
  edited.gameObject().name = "EditAvatar";
  edited.gameObject().AddComponent<AvatarSelected>();
  players.editPlayerAvatar = edited;

  const float left = kEditAvatarSize + kInset;
  engine::InputField& name =
      MenuWidgets::TextField("NameField", editor, {kTopLeft, kTopLeft, kTopLeft, {left, 0.0f}, kFieldSize}, kNameTerm);
  name.characterLimit = static_cast<int>(PlayersPanelBuilder::kNameCharacterLimit);
  players.editPlayerName = name;

  const Vector2 bottomLeft{0.0f, 0.0f};
  engine::Button& save = MenuWidgets::TermButton("SaveButton", editor,
                                                 {bottomLeft, bottomLeft, bottomLeft, {left, 0.0f}, kEditorButtonSize},
                                                 kSaveTerm, ButtonStyle::Primary(), "check");
  MenuWidgets::Bind(save, [manager = Ref<PlayerManager>(players)] {
    if (manager) manager->UpdatePlayer();
  });
  engine::Button& remove = MenuWidgets::TermButton(
      "RemoveButton", editor,
      {bottomLeft, bottomLeft, bottomLeft, {left + kEditorButtonSize.x + 16.0f, 0.0f}, kEditorButtonSize}, kRemoveTerm,
      {Palette::kNeutral, Palette::kNeutralBand, Palette::kMiss}, "delete");
  MenuWidgets::Bind(remove, [manager = Ref<PlayerManager>(players), modal = Ref<Modal_WindowViewPresenter>(window)] {
    if (!manager || !modal) return;
    engine::Localization& localization = engine::Localization::Get();
    modal->ShowWindow(
        localization.Translate(kRemoveTitleTerm), localization.Translate(kRemoveMessageTerm),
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
GameObject& BuildAvatarChoice(GameObject& panel, const std::vector<std::shared_ptr<engine::Sprite>>& avatars,
                              const PlayerManager& players) {
  MenuWidgets::TermText("AvatarsTitle", panel, Below(kAvatarsTitleTop, {kWidth, 28.0f}), kAvatarsTerm,
                        TypeScale::kLabel, Palette::kSubtleText);
  GameObject& choice = InterfaceFactory::Rect(PlayersPanelBuilder::kAvatarsName, panel,
                                              Below(kAvatarsTop, {kWidth, 2.0f * kAvatarCell.y + kAvatarSpacing.y}));
  auto& grid = choice.AddComponent<engine::GridLayoutGroup>();
  grid.cellSize = kAvatarCell;
  grid.spacing = kAvatarSpacing;
  grid.childAlignment = engine::TextAnchor::UpperCenter;
  const Ref<AvatarSelected> target(players.editPlayerAvatar->GetComponent<AvatarSelected>());
  for (const auto& avatar : avatars) {
    engine::Image& picture = InterfaceFactory::Rect(avatar->name, choice, Placement::At(kTopLeft, {}, kAvatarCell))
                                 .AddComponent<engine::Image>();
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
                                       PlayerManager& players, Modal_WindowViewPresenter& window) {
  GameObject& panel = MenuWidgets::Overlay(kPanelName, canvas, kPanelSize);
  GameObject& root = *panel.parent();
  engine::Button& back = MenuWidgets::PanelHeader(panel, kHeadingTerm, "PlayersBack");
  MenuWidgets::Bind(back, [overlay = Ref<GameObject>(root)] {
    if (overlay) overlay->SetActive(false);
  });

  GameObject& list =
      InterfaceFactory::Rect(kListName, panel, Below(kListTop, {kWidth, 2.0f * kEntrySize.y + kEntrySpacing.y}));
  auto& layout = list.AddComponent<engine::GridLayoutGroup>();
  layout.cellSize = kEntrySize;
  layout.spacing = kEntrySpacing;
  layout.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  layout.SetConstraintCount(kEntriesPerRow);
  layout.childAlignment = engine::TextAnchor::UpperCenter;
  auto& group = list.AddComponent<engine::ToggleGroup>();

  const std::shared_ptr<engine::Sprite> defaultAvatar = avatars.empty() ? nullptr : avatars.front();
  BuildEditor(panel, players, window, defaultAvatar);
  GameObject& templates = InterfaceFactory::Rect("Templates", panel, Placement::Fill());
  players.playerItemTemplate = BuildEntryTemplate(templates, group, players, defaultAvatar);
  players.addPlayerTemplate = BuildAddTemplate(templates, players);
  templates.SetActive(false);
  players.playersPanel = list;
  GameObject& choice = BuildAvatarChoice(panel, avatars, players);
  players.avatarsList = choice;
  root.AddComponent<AvatarSelectManager>().avatarsPanels = {choice};
  return root;
}

}  // namespace quorvex
