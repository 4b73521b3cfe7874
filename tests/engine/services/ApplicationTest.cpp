/*
 * Checks the application service: its data folder, version, platform, URL opening, quitting and
 * minimizing. Most tests ask the service of a test runtime and read the effect from that runtime,
 * which records opened URLs instead of launching anything. The desktop opener is tested for real:
 * a small script takes the place of the system's xdg-open and leaves its arguments in a file,
 * which the test waits for.
 */
#include "engine/services/Application.h"
#include "engine/testing/TemporaryFolder.h"
#include "engine/testing/TestRuntime.h"
#include "tests/engine/services/ServicesTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace engine {
namespace {

using testsupport::ReadText;
using testsupport::ScopedEnvironment;
using testsupport::WriteText;

class ApplicationTest : public ::testing::Test {
 protected:
  Application& application() { return app.runtime().GetService<Application>(); }

  TestRuntime app;
};

TEST_F(ApplicationTest, ThePersistentDataFolderIsMadeOnFirstUse) {
  // Checked before the first call to persistentDataPath, because that call creates the folder.
  EXPECT_FALSE(std::filesystem::exists(app.dataDir()));
  EXPECT_EQ(application().persistentDataPath(), app.dataDir());
  EXPECT_TRUE(std::filesystem::is_directory(app.dataDir()));
}

TEST_F(ApplicationTest, ReportsTheBuildsVersionAndPlatform) {
  EXPECT_EQ(application().version(), QUORVEX_VERSION);
  EXPECT_EQ(application().platform(), RuntimePlatform::LinuxPlayer);
  application().SetPlatform(RuntimePlatform::Android);
  EXPECT_EQ(application().platform(), RuntimePlatform::Android);
  EXPECT_STREQ(RuntimePlatformName(RuntimePlatform::IPhonePlayer), "IPhonePlayer");
}

TEST_F(ApplicationTest, URLsGoToTheOpenerUnchanged) {
  // The escapes %20 must arrive as they are, neither decoded nor encoded again.
  application().OpenURL("mailto:someone@example.org?subject=Main%20(Android)%201.0");
  application().OpenURL("market://details?id=org.example.app");
  EXPECT_EQ(app.urls().urls(), (std::vector<std::string>{"mailto:someone@example.org?subject=Main%20(Android)%201.0",
                                                         "market://details?id=org.example.app"}));
}

TEST_F(ApplicationTest, QuitAsksTheRuntimeAndTheQuitEventIsTheRuntimes) {
  int quits = 0;
  application().quitting().AddListener([&quits] { ++quits; });
  application().Quit();
  EXPECT_TRUE(app.runtime().quitRequested());
  // Quit leaves a request on the runtime; raising the event there reaches the listener that was
  // added through the application.
  app.runtime().RaiseQuit();
  EXPECT_EQ(quits, 1);
}

TEST_F(ApplicationTest, MinimizingUsesTheBackendsHook) {
  application().MinimizeWindow();  // no hook yet: nothing happens
  int minimized = 0;
  application().SetMinimizeHook([&minimized] { ++minimized; });
  application().MinimizeWindow();
  EXPECT_EQ(minimized, 1);
}

// The desktop opener runs "xdg-open" from PATH; a stand-in records its arguments.
class DesktopOpenerTest : public ::testing::Test {
 protected:
  DesktopOpenerTest() {
    const std::filesystem::path script = bin.path() / "xdg-open";
    // The script writes the number of arguments and the first of them to a ".part" file and then
    // renames it, so the output file appears only once it is complete. mv has a full path because
    // PATH will hold nothing but the script's folder.
    WriteText(script, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" + Output().string() + ".part\"\n/bin/mv \"" +
                          Output().string() + ".part\" \"" + Output().string() + "\"\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    environment.Set("PATH", bin.path().string());
  }
  std::filesystem::path Output() const { return bin.path() / "arguments"; }

  std::string WaitForOutput() const {
    using namespace std::chrono_literals;
    // Polls for up to 500 * 10 ms = 5 seconds, as the script runs in a process of its own.
    for (int i = 0; i < 500 && !std::filesystem::exists(Output()); ++i) std::this_thread::sleep_for(10ms);
    return ReadText(Output());
  }

  TemporaryFolder bin;
  ScopedEnvironment environment;
  TestRuntime app;
};

TEST_F(DesktopOpenerTest, TheURLIsOneArgumentAndNoShellReadsIt) {
  const std::string url = "mailto:a@b.org?subject=x;touch pwned&body=$(id) `id` 'q' \"d\"";
  Application::OpenWithDesktopOpener(url);
  // The leading 1 is the argument count: a shell would have split the text at the spaces and the
  // semicolon and run the commands in it.
  EXPECT_EQ(WaitForOutput(), "1\n" + url + "\n");
}

TEST_F(DesktopOpenerTest, TextsThatAreNoURLAreNotOpened) {
  // Covers options, a plain path, empty text, a colon with no scheme before it and text without
  // any colon.
  for (const std::string text : {"--help", "-x", "/etc/passwd", "", ":nothing", "no scheme"}) {
    SCOPED_TRACE(text);
    // Cleared for each text, so that an error logged for an earlier one cannot pass for this one.
    app.logs().Clear();
    Application::OpenWithDesktopOpener(text);
    EXPECT_TRUE(app.logs().Contains(LogLevel::Error, "not a URL"));
  }
  EXPECT_FALSE(std::filesystem::exists(Output()));
}

}  // namespace
}  // namespace engine
