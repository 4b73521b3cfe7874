#pragma once

#include <string>

namespace quorvex {

// Store links on a desktop, where no app takes "market://details?id=<id>":
// the store's web page for the same id opens instead.
class DesktopStoreLink {
 public:
  DesktopStoreLink() = delete;

  static constexpr const char* kStoreScheme = "market://details?id=";
  static constexpr const char* kStoreWebPage = "https://play.google.com/store/apps/details?id=";

  // The web page of a store link; any other address unchanged.
  static std::string WebAddress(const std::string& url);
};

}  // namespace quorvex
