#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
struct DataAsset;
}

namespace quorvex {

// Describes one version of the build set-up; nothing reads it at run time.
struct MV_VersionData {
  std::int32_t versionNr = 0;
  std::string versionName;
};

// Describes one platform of the build set-up; nothing reads it at run time.
struct MV_PlatformData {
  std::int32_t platformNr = 0;
  std::string platformName;
};

// The build-variant data asset "MV_AllData" (type "MV_AllData") that each build carries.
struct MV_AllData {
  static constexpr const char* kTypeName = "MV_AllData";

  std::int32_t versionNr = 0;
  std::int32_t platformNr = 0;
  std::string activeVersion;
  std::string activePlatform;

  // The fields of a data asset of this type; members that are missing or of
  // the wrong kind read as empty or 0.
  static MV_AllData FromAsset(const engine::DataAsset& asset);
};

}  // namespace quorvex
