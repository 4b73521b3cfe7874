/*
 * Turns a sprite name into a content path and answers from a cache keyed by that path, loading on
 * the first request. Shapes take their border and density from the JSON sheet, which is read when
 * the first uncached shape needs it; icons bypass the sheet. Failed loads are cached too, as null
 * pointers, so callers must be ready for null and a file that failed is not tried again.
 */
#include "scenes/kit/InterfaceSprites.h"

#include "engine/core/Log.h"
#include "engine/services/FileIO.h"
#include "engine/services/Resources.h"
#include "engine/world/Texture.h"

#include <algorithm>
#include <stdexcept>

namespace quorvex {
namespace {

constexpr const char* kPictureExtension = ".png";
// Icons are drawn at 96 pixels for their 24-unit grid.
constexpr float kIconPixelsPerUnit = engine::Sprite::kDefaultPixelsPerUnit;

}  // namespace

InterfaceSprites::InterfaceSprites(engine::Runtime& /*runtime*/) {}

InterfaceSprites& InterfaceSprites::Get() { return engine::Runtime::Current().GetService<InterfaceSprites>(); }

std::shared_ptr<engine::Sprite> InterfaceSprites::Shape(std::string_view name) {
  const std::string path = std::string(kUiFolder) + "/" + std::string(name) + kPictureExtension;
  // A found entry may hold null: an earlier failure is answered here without another load or
  // warning.
  if (auto it = loaded_.find(path); it != loaded_.end()) return it->second;
  return Load(path, CutOf(name));
}

std::shared_ptr<engine::Sprite> InterfaceSprites::Icon(std::string_view name) {
  const std::string path = std::string(kIconsFolder) + "/" + std::string(name) + kPictureExtension;
  if (auto it = loaded_.find(path); it != loaded_.end()) return it->second;
  return Load(path, Cut{{}, kIconPixelsPerUnit});
}

std::shared_ptr<engine::Sprite> InterfaceSprites::Load(const std::string& relativePath, const Cut& cut) {
  // This adds the entry, still null, before loading starts. References into a std::map stay valid,
  // so the slot can be filled further down.
  std::shared_ptr<engine::Sprite>& slot = loaded_[relativePath];
  const std::optional<std::filesystem::path> file = engine::Resources::Get().ContentPath(relativePath);
  try {
    if (!file) throw engine::TextureLoadError("the path leaves the content folder");
    std::shared_ptr<engine::Texture> texture = engine::Texture::LoadFromFile(*file, relativePath);
    texture->wrapMode = engine::TextureWrapMode::Clamp;
    slot = engine::Sprite::Create(std::move(texture), {0.5f, 0.5f}, cut.pixelsPerUnit, relativePath);
    // The inner try keeps a sprite whose border is rejected; in the outer catch it would be
    // dropped for a plain colour.
    try {
      slot->SetBorder(cut.border);
    } catch (const std::invalid_argument& wrong) {
      engine::Log::Warning("Interface sprite " + relativePath + ": its border does not fit (" + wrong.what() +
                           "), drawn unsliced");
    }
  } catch (const std::exception& failure) {
    // Remembered as missing, so the warning comes once and the image shows its plain colour.
    slot = nullptr;
    engine::Log::Warning("Interface sprite " + relativePath + " cannot be read (" + failure.what() +
                         "): shown as a plain colour");
  }
  return slot;
}

InterfaceSprites::Cut InterfaceSprites::CutOf(std::string_view name) {
  if (!sheet_) ReadSheet();
  Cut cut;
  const nlohmann::json* entry = nullptr;
  if (sheet_->contains("sprites") && (*sheet_)["sprites"].is_object() && (*sheet_)["sprites"].contains(name)) {
    entry = &(*sheet_)["sprites"][std::string(name)];
  }
  if (entry == nullptr || !entry->is_object()) return cut;
  // value() returns a copy, which the const reference keeps alive until the function ends.
  const nlohmann::json& border = entry->value("border", nlohmann::json());
  // Anything but four numbers, such as [12, 12, 12], keeps the default border, and pixelsPerUnit
  // is still read after it.
  if (border.is_array() && border.size() == 4 && std::all_of(border.begin(), border.end(), [](const auto& v) { return v.is_number(); })) {
    cut.border = {border[0].get<float>(), border[1].get<float>(), border[2].get<float>(), border[3].get<float>()};
  }
  const nlohmann::json& density = entry->value("pixelsPerUnit", nlohmann::json());
  if (density.is_number() && density.get<float>() > 0.0f) cut.pixelsPerUnit = density.get<float>();
  return cut;
}

void InterfaceSprites::ReadSheet() {
  // Set before anything can fail, so that every early return leaves sheet_ filled: CutOf then
  // finds no entry, uses the defaults and does not read the file again.
  sheet_ = nlohmann::json::object();
  const std::optional<std::filesystem::path> file = engine::Resources::Get().ContentPath(kSheetPath);
  const engine::FileRead read = file ? engine::ReadWholeFile(*file) : engine::FileRead{};
  if (!read.ok()) {
    engine::Log::Warning(std::string("Interface sprite sheet ") + kSheetPath +
                         (read.status == engine::FileRead::Status::Missing ? " is missing" : " cannot be read: " + read.error) +
                         ": shapes are drawn unsliced");
    return;
  }
  // The false turns exceptions off: malformed text gives a discarded value, which is not an object
  // and so ends in the warning below.
  const nlohmann::json parsed = nlohmann::json::parse(read.bytes, nullptr, false);
  if (!parsed.is_object()) {
    engine::Log::Warning(std::string("Interface sprite sheet ") + kSheetPath + " is not a JSON object: shapes are drawn unsliced");
    return;
  }
  sheet_ = parsed;
}

}  // namespace quorvex
