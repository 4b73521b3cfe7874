#pragma once

#include "engine/core/Runtime.h"
#include "engine/world/Sprite.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace quorvex {

// The interface's sprites, read from the content folder once per run and
// shared: the shapes of ui/ ("rounded", "circle", "shadow", ...), cut by the
// border and scaled by the pixels per unit that ui/sprites.json gives them,
// and the icons of icons/ ("play", "back", ...). A sprite whose file is
// missing or cannot be decoded is answered with nullptr and one warning
// naming the file, so the image falls back to a plain colour.
class InterfaceSprites : public engine::Service {
 public:
  static constexpr const char* kUiFolder = "ui";
  static constexpr const char* kIconsFolder = "icons";
  static constexpr const char* kSheetPath = "ui/sprites.json";

  // Names of the shapes in ui/.
  static constexpr const char* kRounded = "rounded";
  static constexpr const char* kCircle = "circle";
  static constexpr const char* kShadow = "shadow";
  static constexpr const char* kRoundShadow = "shadow-round";
  static constexpr const char* kRing = "ring";
  static constexpr const char* kSky = "sky";

  explicit InterfaceSprites(engine::Runtime& runtime);
  static InterfaceSprites& Get();

  std::shared_ptr<engine::Sprite> Shape(std::string_view name);
  std::shared_ptr<engine::Sprite> Icon(std::string_view name);

 private:
  struct Cut {
    engine::SpriteBorder border;
    float pixelsPerUnit = engine::Sprite::kDefaultPixelsPerUnit;
  };

  std::shared_ptr<engine::Sprite> Load(const std::string& relativePath, const Cut& cut);
  Cut CutOf(std::string_view name);
  void ReadSheet();

  std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> loaded_;
  std::optional<nlohmann::json> sheet_;
};

}  // namespace quorvex
