/*
 * Builds by hand the scene that a player manager works on, so tests can drive it without a real
 * start scene. The constructor makes the avatar pictures, the two templates, the list, the panel
 * and the editor fields, then adds both managers and hands the player manager its references.
 * Nothing is stepped until Start() runs a frame, which leaves a test room to write data files or
 * change fields first. Afterwards Shown() turns the list into short texts to compare.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/services/Application.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/world/Sprite.h"
#include "engine/world/SpriteRenderer.h"
#include "players/PlayerManager.h"
#include "players/ScoreManager.h"

#include <filesystem>
#include <string>
#include <vector>

namespace quorvex::testing {

// Doubles as the mark by which Shown() tells the add tile from player entries, so an entry with
// this name would be taken for the tile.
inline constexpr const char* kAddTileName = "Add Player";
inline const std::vector<std::string> kAvatarNames = {"Avatar_1_1", "Avatar_3_2", "Avatar_9_1"};

// The objects a start scene gives the player manager: entry and add-tile
// templates, the list, the player panel, the editor and the avatar pictures,
// with a score manager beside it. Start() runs the first frame.
class ManagerScene {
 public:
  // The runtime is kept by reference and must outlive this object.
  explicit ManagerScene(engine::TestRuntime& app) : app_(app) {
    using engine::GameObject;
    using engine::RectTransform;
    GameObject& avatars = GameObject::Create("Avatars");
    for (const auto& name : kAvatarNames) {
      auto& renderer = GameObject::Create(name, &avatars).AddComponent<engine::SpriteRenderer>();
      // The sprite gets the same name as its object, so a picture can be recognised by name
      // whichever of the two is looked at.
      renderer.sprite = engine::Sprite::Create(nullptr, engine::Rect{0, 0, 10, 10}, {0.5f, 0.5f}, 100.0f, name);
    }
    GameObject& entry = GameObject::CreateWith<RectTransform>("Entry");
    entry.AddComponent<engine::Toggle>();
    GameObject::CreateWith<RectTransform>("ID", &entry).AddComponent<engine::Text>();
    GameObject::CreateWith<RectTransform>("Name", &entry).AddComponent<engine::Text>();
    // Nested as Entry, Avatar BG, Mask, Avatar; the panel below has its Mask directly inside,
    // without the background level.
    GameObject& mask = GameObject::CreateWith<RectTransform>("Mask", &GameObject::CreateWith<RectTransform>("Avatar BG", &entry));
    GameObject::CreateWith<RectTransform>("Avatar", &mask).AddComponent<engine::Image>();
    entry.SetActive(false);  // a template stays out of sight
    GameObject& addTile = GameObject::CreateWith<RectTransform>(kAddTileName);
    // Hidden like the entry template, and neither is placed under the list, so Shown() does not
    // report the templates themselves.
    addTile.SetActive(false);
    list = &GameObject::CreateWith<RectTransform>("Players List");
    panel = &GameObject::CreateWith<RectTransform>("Player Panel");
    GameObject::CreateWith<RectTransform>("Name", panel).AddComponent<engine::Text>();
    GameObject::CreateWith<RectTransform>("Avatar", &GameObject::CreateWith<RectTransform>("Mask", panel))
        .AddComponent<engine::Image>();
    editName = &GameObject::CreateWith<RectTransform>("Edit Name").AddComponent<engine::InputField>();
    editAvatar = &GameObject::CreateWith<RectTransform>("Edit Avatar").AddComponent<engine::Image>();

    GameObject& managers = GameObject::Create("Managers");
    // Both managers share one object, the score manager added first.
    scores = &managers.AddComponent<ScoreManager>();
    players = &managers.AddComponent<PlayerManager>();
    // Plain pointers to scene objects, set before the first frame is stepped.
    players->playerItemTemplate = &entry;
    players->addPlayerTemplate = &addTile;
    players->playersPanel = list;
    players->playerPanel = panel;
    players->avatarsList = &avatars;
    players->editPlayerName = editName;
    players->editPlayerAvatar = editAvatar;
  }

  void Start() { app_.Step(); }

  static std::filesystem::path DataFolder() { return engine::Application::Get().persistentDataPath(); }
  static std::filesystem::path UsersPath() { return DataFolder() / "quorvex-users.dat"; }
  static std::filesystem::path ScoresPath() { return DataFolder() / "quorvex-scores.dat"; }

  // The list's shown children: an entry's name, or "+" for the add tile;
  // entries with their toggle on are marked "*".
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < list->childCount(); ++i) {
      const engine::GameObject& child = list->GetChild(i);
      // Skips a child that is both switched off and waiting to be destroyed. One that is merely
      // inactive is still listed, so an entry hidden by mistake is noticed.
      if (!child.activeSelf() && child.destroyPending()) continue;
      if (child.name == kAddTileName) {
        // A hidden tile is reported in its own form instead of being left out, so tests can tell
        // hidden from absent.
        shown.push_back(child.activeSelf() ? "+" : "(hidden +)");
        continue;
      }
      const auto* toggle = child.GetComponent<engine::Toggle>();
      // A child without a toggle is listed by its bare name.
      shown.push_back(child.name + (toggle && toggle->isOn() ? "*" : ""));
    }
    return shown;
  }

  // Set by the constructor for tests to use directly; these are views of scene objects, and this
  // class deletes none of them.
  engine::GameObject* list = nullptr;
  engine::GameObject* panel = nullptr;
  engine::InputField* editName = nullptr;
  engine::Image* editAvatar = nullptr;
  ScoreManager* scores = nullptr;
  PlayerManager* players = nullptr;

 private:
  engine::TestRuntime& app_;
};

}  // namespace quorvex::testing
