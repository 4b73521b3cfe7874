/*
 * Checks that DesktopStoreLink::WebAddress turns a market details link into the store's web
 * address and returns other input unchanged, including a market search link, a capitalised scheme
 * and the empty string.
 */
#include "platform/DesktopStoreLink.h"

#include <gtest/gtest.h>

namespace quorvex {
namespace {

TEST(DesktopStoreLink, AStoreLinkOpensTheStoresWebPageForTheSameIdAndOtherAddressesStayAsTheyAre) {
  EXPECT_EQ(DesktopStoreLink::WebAddress("market://details?id=org.quorvex.anatomy"),
            "https://play.google.com/store/apps/details?id=org.quorvex.anatomy");
  for (const char* url : {"mailto:hello@quorvex.example?subject=a%20b", "https://example.org/x", "market://search?q=x",
                          "Market://details?id=x", ""}) {
    EXPECT_EQ(DesktopStoreLink::WebAddress(url), url);
  }
}

}  // namespace
}  // namespace quorvex
