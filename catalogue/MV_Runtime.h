#pragma once

#include <string>

namespace quorvex {

// Reads the build-variant data afresh at every call (never cached). Without a
// readable "MV_AllData" asset of that type the readers return their fallbacks
// and write nothing to the log.
class MV_Runtime {
 public:
  MV_Runtime() = delete;

  // The partner edition's platform name.
  static constexpr const char* kPartnerPlatform = "Plenvik";

  // The build's platform name; "Unknown" without an "MV_AllData" asset.
  static std::string GetPlatformName();
  // The build's version name; "Varnit" without an "MV_AllData" asset.
  static std::string GetAppVersionName();
  // True on the partner edition (platform name exactly "Plenvik").
  static bool IsPartnerEdition();
};

}  // namespace quorvex
