/*
 * Checks how text and typed data assets are found below the content folder's resources folder, by
 * a path without extension, and how the content folder itself is chosen. A resource that is absent
 * or of another kind gives no value and no log entry, whereas a damaged asset or a path leading
 * out of the folder is logged as an error. LoadAsset writes such problems to the log, while
 * FindAsset hands them to its caller. The fixture writes the files each test needs into a
 * temporary content folder.
 */
#include "engine/services/Resources.h"
#include "engine/testing/TemporaryFolder.h"
#include "engine/testing/TestRuntime.h"
#include "tests/engine/services/ServicesTestSupport.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testsupport::ScopedEnvironment;
using testsupport::WriteText;

class ResourcesTest : public ::testing::Test {
 protected:
  // The app is given the content folder's path, so that folder has to be declared, and thus built,
  // first.
  ResourcesTest() : app(TestRuntimeOptions{content.path()}) {}

  void AddResource(const std::string& relative, const std::string& text) {
    WriteText(content.path() / "resources" / relative, text);
  }
  Resources& resources() { return app.runtime().GetService<Resources>(); }

  TemporaryFolder content;
  TestRuntime app;
};

TEST_F(ResourcesTest, TextResourcesAreFoundByPathWithoutExtension) {
  AddResource("Game/Teeth/Teeth-Data.json", R"([{"code": "T1"}])");
  AddResource("Notes/About.txt", "plain text");
  AddResource("Notes/Marked.json", "\xEF\xBB\xBF[]");

  EXPECT_EQ(resources().LoadText("Game/Teeth/Teeth-Data"), R"([{"code": "T1"}])");
  EXPECT_EQ(resources().LoadText("Notes/About"), "plain text");
  EXPECT_EQ(resources().LoadText("Notes/Marked"), "[]");  // byte order mark dropped
  EXPECT_EQ(app.logs().entries().size(), 0u);
}

// The files exist but are not text resources: a .png and an .asset are passed over as if nothing
// were there.
TEST_F(ResourcesTest, MissingResourcesAndOtherKindsAreNoTextAndNoError) {
  AddResource("Game/Teeth/Front.png", "\x89PNG");
  AddResource("MV_AllData.asset", R"({"type": "MV_AllData"})");

  EXPECT_EQ(resources().LoadText("Game/Teeth/Front"), std::nullopt);
  EXPECT_EQ(resources().LoadText("MV_AllData"), std::nullopt);
  EXPECT_EQ(resources().LoadText("Game/Teeth/Teeth-Latin"), std::nullopt);
  EXPECT_EQ(resources().LoadAsset("Game/Teeth/Teeth-Latin", "MV_AllData"), std::nullopt);
  EXPECT_EQ(app.logs().entries().size(), 0u);
}

TEST_F(ResourcesTest, DataAssetsAreFoundByPathAndType) {
  AddResource("MV_AllData.asset",
              R"({"type": "MV_AllData", "versionNr": 2, "platformNr": 1, "activeVersion": "Main", "activePlatform": "Plenvik"})");

  const std::optional<DataAsset> asset = resources().LoadAsset("MV_AllData", "MV_AllData");
  ASSERT_TRUE(asset.has_value());
  EXPECT_EQ(asset->type, "MV_AllData");
  EXPECT_EQ(asset->fields.at("activePlatform"), "Plenvik");
  EXPECT_EQ(asset->fields.at("versionNr"), 2);
  // The type is taken out into its own member and does not appear among the fields.
  EXPECT_FALSE(asset->fields.contains("type"));

  // An intact asset of another type counts as not found, not as an error.
  EXPECT_EQ(resources().LoadAsset("MV_AllData", "MV_VersionData"), std::nullopt);
  EXPECT_EQ(app.logs().entries().size(), 0u);
}

TEST_F(ResourcesTest, DamagedAssetsGiveNothingAndAreLogged) {
  // In order: not JSON, not an object, an object without a type, and a type that is not text.
  const std::vector<std::string> damaged = {"{not json", "[]", R"({"activePlatform": "Plenvik"})", R"({"type": 3})"};
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text);
    app.logs().Clear();
    AddResource("MV_AllData.asset", text);
    EXPECT_EQ(resources().LoadAsset("MV_AllData", "MV_AllData"), std::nullopt);
    EXPECT_EQ(app.logs().Count(LogLevel::Error), 1u);

    app.logs().Clear();
    std::string problem;
    EXPECT_EQ(resources().FindAsset("MV_AllData", "MV_AllData", &problem), std::nullopt);
    EXPECT_NE(problem.find("MV_AllData.asset"), std::string::npos) << problem;
    // The problem text is optional; without it the result is the same and the log still stays
    // empty.
    EXPECT_EQ(resources().FindAsset("MV_AllData", "MV_AllData"), std::nullopt);
    EXPECT_EQ(app.logs().entries().size(), 0u) << "finding tells the caller, not the log";
  }
}

TEST_F(ResourcesTest, PathsThatLeaveTheContentFolderAreRejected) {
  // These files really exist just outside resources, so a path that got through would return their
  // content.
  WriteText(content.path() / "secret.json", "outside resources");
  WriteText(content.path() / "secret.asset", R"({"type": "MV_AllData"})");
  WriteText(content.path() / "resources" / "Game" / "ok.json", "inside");

  // Game/.. leads back to the resources folder itself and is refused as well, like the empty path.
  for (const std::string path : {"../secret", "Game/../../secret", "/etc/hostname", "", "..", "Game/..", "Game/../.."}) {
    SCOPED_TRACE(path);
    app.logs().Clear();
    EXPECT_EQ(resources().LoadText(path), std::nullopt);
    EXPECT_EQ(resources().LoadAsset(path, "MV_AllData"), std::nullopt);
    // One error from each of the two loads.
    EXPECT_EQ(app.logs().Count(LogLevel::Error), 2u);
  }
  EXPECT_EQ(resources().ContentPath("../resources/Game/ok.json"), std::nullopt);
  // Names that only contain dots are ordinary names.
  AddResource("Game/..ok...json", "dots");
  // With .json added, the path gives the file name ..ok...json, so a check for ".." must look at
  // whole path parts, not at a piece of text.
  EXPECT_EQ(resources().LoadText("Game/..ok.."), "dots");
}

TEST_F(ResourcesTest, ContentPathsJoinTheContentFolder) {
  // No such file was created, so the path is joined without asking whether it exists.
  EXPECT_EQ(resources().ContentPath("textures/Teeth/Front.png"), content.path() / "textures/Teeth/Front.png");
  EXPECT_EQ(resources().resourcesDir(), content.path() / "resources");
}

// An explicit option wins over the environment variable, and the variable over the folder fixed
// when the test program is built. Each step removes the source that won before.
TEST(ResourcesContentFolder, OptionThenEnvironmentThenSourceTree) {
  ScopedEnvironment environment;
  environment.Set("QUORVEX_CONTENT", "/somewhere/content");
  {
    RuntimeOptions options;
    options.logToStderr = false;
    options.contentDir = "/chosen/content";
    Runtime runtime(options);
    EXPECT_EQ(runtime.GetService<Resources>().contentDir(), "/chosen/content");
  }
  RuntimeOptions options;
  options.logToStderr = false;
  {
    Runtime runtime(options);
    EXPECT_EQ(runtime.GetService<Resources>().contentDir(), "/somewhere/content");
  }
  environment.Set("QUORVEX_CONTENT", std::nullopt);
  Runtime runtime(options);
  // The test program has no content folder beside it.
  EXPECT_EQ(runtime.GetService<Resources>().contentDir(), QUORVEX_CONTENT_DIR);
}

}  // namespace
}  // namespace engine
