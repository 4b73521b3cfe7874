/*
 * Swaps the store prefix for the web page's and keeps everything after it, further parameters
 * included.
 */
#include "platform/DesktopStoreLink.h"

#include <string_view>

namespace quorvex {

std::string DesktopStoreLink::WebAddress(const std::string& url) {
  constexpr std::string_view scheme = kStoreScheme;
  if (!url.starts_with(scheme)) return url;
  return kStoreWebPage + url.substr(scheme.size());
}

}  // namespace quorvex
