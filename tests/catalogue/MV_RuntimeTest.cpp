/*
 * Checks how the build variant is read from a JSON asset and what is reported when that asset is
 * unusable. The fixture gives each test its own content folder, and the harness is pointed at it
 * through Options(). Most tests prepare the asset first and then ask MV_Runtime, which falls back
 * to fixed names without logging when the asset is broken. The last test uses the harness's
 * default content instead.
 */
#include "catalogue/MV_Runtime.h"
#include "engine/testing/NamedPipe.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace quorvex {
namespace {

// A content folder holding only the build-variant asset given (or none).
class BuildVariant : public ::testing::Test {
 protected:
  void WriteAsset(const std::string& json) {
    std::filesystem::create_directories(content_ / "resources");
    // Opening the stream empties an existing file, so a second call replaces the asset. The
    // temporary stream closes at the end of the statement, so the text is on disk before the next
    // read.
    std::ofstream(content_ / "resources" / "MV_AllData.asset") << json;
  }
  engine::TestRuntimeOptions Options() const {
    engine::TestRuntimeOptions options;
    options.contentDir = content_;
    return options;
  }
  // The process id and the test's name keep tests that run at the same time out of each other's
  // folders.
  std::filesystem::path content_ =
      std::filesystem::temp_directory_path() / ("quorvex-variant-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
  // Runs after the test body, when the harness and the pipe local to it are already destroyed.
  void TearDown() override { std::filesystem::remove_all(content_); }
};

TEST_F(BuildVariant, MissingAssetGivesTheFallbacks) {
  // The folder exists but is empty, so only the asset itself is missing.
  std::filesystem::create_directories(content_ / "resources");
  engine::TestRuntime harness(Options());
  EXPECT_EQ(MV_Runtime::GetPlatformName(), "Unknown");
  EXPECT_EQ(MV_Runtime::GetAppVersionName(), "Varnit");
  EXPECT_FALSE(MV_Runtime::IsPartnerEdition());
}

TEST_F(BuildVariant, AssetOfAnotherTypeGivesTheFallbacks) {
  // Both names are filled in and readable, so the fallbacks can only come from the type that does
  // not match.
  WriteAsset(R"({"type": "SomethingElse", "activeVersion": "Main", "activePlatform": "Plenvik"})");
  engine::TestRuntime harness(Options());
  EXPECT_EQ(MV_Runtime::GetPlatformName(), "Unknown");
  EXPECT_EQ(MV_Runtime::GetAppVersionName(), "Varnit");
}

TEST_F(BuildVariant, AMalformedOrMistypedAssetFallsBackAndLogsNothing) {
  // In order: text that does not parse, JSON that is no object, an object without a type, a type
  // that is no string, and an empty file.
  const std::vector<std::string> broken = {"{not json", "[]", R"({"activePlatform": "Plenvik"})", R"({"type": 3})", ""};
  for (const std::string& text : broken) {
    SCOPED_TRACE(text);
    WriteAsset(text);
    // A new harness per case starts with an empty log, so the count below belongs to this text
    // alone.
    engine::TestRuntime harness(Options());
    EXPECT_EQ(MV_Runtime::GetPlatformName(), "Unknown");
    EXPECT_EQ(MV_Runtime::GetAppVersionName(), "Varnit");
    EXPECT_FALSE(MV_Runtime::IsPartnerEdition());
    EXPECT_EQ(harness.logs().entries().size(), 0u);
  }
}

TEST_F(BuildVariant, AnAssetThatIsNoFileFallsBackAndLogsNothing) {
  // Creates a directory under the asset's name, so the path exists but cannot be read as a file.
  std::filesystem::create_directories(content_ / "resources" / "MV_AllData.asset");
  {
    engine::TestRuntime harness(Options());
    EXPECT_EQ(MV_Runtime::GetPlatformName(), "Unknown");
    EXPECT_EQ(harness.logs().entries().size(), 0u);
  }
  // The directory has to go before the pipe can take the same path.
  std::filesystem::remove(content_ / "resources" / "MV_AllData.asset");
  engine::NamedPipe pipe(content_ / "resources" / "MV_AllData.asset");
  engine::TestRuntime harness(Options());
  // Opening a pipe for reading normally waits until someone writes to it. The limit of two seconds
  // turns such a wait into a failed check instead of a test run that hangs.
  EXPECT_TRUE(pipe.FinishesWithin(std::chrono::seconds(2), [] { EXPECT_EQ(MV_Runtime::GetAppVersionName(), "Varnit"); }));
  EXPECT_EQ(harness.logs().entries().size(), 0u);
}

TEST_F(BuildVariant, PartnerEditionIsRecognisedByExactName) {
  WriteAsset(R"({"type": "MV_AllData", "versionNr": 3, "platformNr": 2, "activeVersion": "Main", "activePlatform": "Plenvik"})");
  engine::TestRuntime harness(Options());
  EXPECT_EQ(MV_Runtime::GetPlatformName(), "Plenvik");
  EXPECT_EQ(MV_Runtime::GetAppVersionName(), "Main");
  EXPECT_TRUE(MV_Runtime::IsPartnerEdition());

  // Read afresh at every call: a changed asset is seen at once.
  WriteAsset(R"({"type": "MV_AllData", "activeVersion": "Main", "activePlatform": "plenvik"})");
  // Only the case of the first letter differs from the name accepted above, and the same harness
  // is still in use.
  EXPECT_FALSE(MV_Runtime::IsPartnerEdition());
  WriteAsset(R"({"type": "MV_AllData", "activeVersion": "Main", "activePlatform": ""})");
  EXPECT_EQ(MV_Runtime::GetPlatformName(), "") << "an empty name is returned unchanged";
}

TEST(BuildVariantContent, TheShippedBuildIsNotThePartnerEdition) {
  engine::TestRuntime harness;
  EXPECT_EQ(MV_Runtime::GetPlatformName(), "Desktop");
  EXPECT_EQ(MV_Runtime::GetAppVersionName(), "Main");
}

}  // namespace
}  // namespace quorvex
