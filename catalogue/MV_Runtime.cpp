/*
 * Looks up the build-variant asset and turns its JSON fields into plain values. Each reader loads
 * the asset again through LoadBuildVariant and picks one field, or a fallback when there is no
 * asset.
 */
#include "catalogue/MV_Runtime.h"

#include "catalogue/MV_AllData.h"
#include "engine/services/Resources.h"

#include <optional>

namespace quorvex {
namespace {

constexpr const char* kAssetName = "MV_AllData";
constexpr const char* kUnknownPlatform = "Unknown";
constexpr const char* kFallbackVersion = "Varnit";

// A missing, unreadable or wrongly typed asset is no error: the readers fall
// back and log nothing (they run at every users-file read and write).
std::optional<MV_AllData> LoadBuildVariant() {
  const auto asset = engine::Resources::Get().FindAsset(kAssetName, MV_AllData::kTypeName);
  if (!asset) return std::nullopt;
  return MV_AllData::FromAsset(*asset);
}

std::string StringField(const nlohmann::json& fields, const char* name) {
  const auto it = fields.find(name);
  return (it != fields.end() && it->is_string()) ? it->get<std::string>() : std::string();
}

std::int32_t IntField(const nlohmann::json& fields, const char* name) {
  const auto it = fields.find(name);
  // Only a JSON integer counts: 3 reads as 3, but 3.0 and "3" both read as 0.
  return (it != fields.end() && it->is_number_integer()) ? it->get<std::int32_t>() : 0;
}

}  // namespace

MV_AllData MV_AllData::FromAsset(const engine::DataAsset& asset) {
  MV_AllData data;
  data.versionNr = IntField(asset.fields, "versionNr");
  data.platformNr = IntField(asset.fields, "platformNr");
  data.activeVersion = StringField(asset.fields, "activeVersion");
  data.activePlatform = StringField(asset.fields, "activePlatform");
  return data;
}

std::string MV_Runtime::GetPlatformName() {
  const auto data = LoadBuildVariant();
  // The fallback covers a missing asset only. An asset without a usable activePlatform gives an
  // empty string, not "Unknown".
  return data ? data->activePlatform : kUnknownPlatform;
}

std::string MV_Runtime::GetAppVersionName() {
  const auto data = LoadBuildVariant();
  return data ? data->activeVersion : kFallbackVersion;
}

// Compares the text exactly, including case. Neither the "Unknown" fallback nor an empty name
// matches, so a build without the asset is not the partner edition.
bool MV_Runtime::IsPartnerEdition() { return GetPlatformName() == kPartnerPlatform; }

}  // namespace quorvex
