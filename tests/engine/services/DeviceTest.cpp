/*
 * Checks that the system's display name is picked out of os-release text, and that the device
 * service describes the running machine as a desktop whose system text contains the kernel release
 * from uname.
 */
#include "engine/services/Device.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <sys/utsname.h>

namespace engine {
namespace {

// Double quotes, single quotes and no quotes are accepted, and escaped quotes are unescaped. A
// longer key such as PRETTY_NAME_EXTRA must not match; without the key the result is empty.
TEST(Device, ReadsThePrettyNameOfOsRelease) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n", "Debian GNU/Linux 12 (bookworm)"},
      {"PRETTY_NAME='Arch Linux'\n", "Arch Linux"},
      {"PRETTY_NAME=Gentoo\n", "Gentoo"},
      {"PRETTY_NAME=\"Say \\\"hi\\\"\"\n", "Say \"hi\""},
      {"NAME=Debian\nPRETTY_NAME_EXTRA=x\n", ""},
      {"", ""},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Device::PrettyNameOfOsRelease(text), expected) << text;
}

TEST(Device, DescribesThisMachineAsADesktop) {
  TestRuntime app;
  const Device& device = app.runtime().GetService<Device>();
  utsname system{};
  ASSERT_EQ(::uname(&system), 0);

  EXPECT_EQ(device.type(), DeviceType::Desktop);
  EXPECT_STREQ(DeviceTypeName(device.type()), "Desktop");
  EXPECT_FALSE(device.model().empty());
  EXPECT_NE(device.operatingSystem().find(system.release), std::string::npos) << device.operatingSystem();
}

}  // namespace
}  // namespace engine
