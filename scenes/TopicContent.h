#pragma once

#include "catalogue/GameIds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <optional>
#include <string>
#include <vector>

namespace quorvex {

// How one section appears on one view of a topic picture: its overlay sprite
// and where the overlay's centre, its label, its hint anchor and its marker
// sit, in local units of the view's root.
struct SectionPlacement {
  std::string overlay;  // PNG file of the topic folder; empty: no image on this view
  engine::Vector2 position;
  std::optional<engine::Vector2> label;
  std::optional<engine::Vector2> hint;
  std::optional<engine::Vector2> mark;
};

struct TopicSection {
  std::string code;
  std::optional<SectionPlacement> front;
  std::optional<SectionPlacement> back;
};

// A shape of the picture that taps can hit, in local units of the picture.
struct TopicCollider {
  enum class Kind { Box, Polygon };
  Kind kind = Kind::Box;
  engine::Vector2 center;
  engine::Vector2 size;
  std::vector<engine::Vector2> points;
};

// What a topic's game scene shows, as its content folder's "topic.json"
// describes it (docs/content.md): the pictures, the colour-key textures of
// each view and level, the colliders, and each section's overlays, labels,
// markers and hint anchors.
struct TopicContent {
  static constexpr const char* kFileName = "topic.json";
  static constexpr float kDefaultPixelsPerUnit = 100.0f;
  // The ranges a description may give; beyond them a value is an error.
  static constexpr float kMinPixelsPerUnit = 1.0f;
  static constexpr float kMaxPixelsPerUnit = 10000.0f;
  static constexpr float kMinCameraSize = 0.1f;
  static constexpr float kMaxCameraSize = 10000.0f;

  GAME_IDs gameID = SKELETAL_SYSTEM;
  // Of the pictures and the overlays.
  float pixelsPerUnit = kDefaultPixelsPerUnit;
  // Half the height the camera shows, in world units; 0 for the default.
  float cameraSize = 0.0f;
  // The topic's accent ("#RRGGBB"), on its menu card and its title bar; none when not given.
  std::optional<engine::Color> accent;
  // One picture per avatar number; frontBoy may be empty.
  std::vector<std::string> frontPictures;
  std::vector<std::string> backPictures;
  std::vector<std::string> frontBoyPictures;
  // Colour-key textures; the back ones are empty for a topic without a back view.
  std::string keysFront1;
  std::string keysBack1;
  std::string keysFront2;
  std::string keysBack2;
  std::vector<TopicCollider> colliders;
  std::vector<TopicSection> sections;

  // Reads a topic description. What breaks the format (numbers out of their
  // range or beyond a float included) is left out and described in `errors`,
  // each naming its key; a text that is no JSON object gives an empty topic.
  // A missing or out-of-range gameID gives `fallbackGameID`.
  static TopicContent Parse(const std::string& text, std::vector<std::string>& errors,
                            GAME_IDs fallbackGameID = SKELETAL_SYSTEM);

  // Every file the description names, each once, in order of appearance.
  std::vector<std::string> Files() const;
};

}  // namespace quorvex
