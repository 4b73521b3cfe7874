#include "catalogue/MV_Runtime.h"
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
    std::ofstream(content_ / "resources" / "MV_AllData.asset") << json;
  }
  engine::TestRuntimeOptions Options() const {
    engine::TestRuntimeOptions options;
    options.contentDir = content_;
    return options;
  }
  std::filesystem::path content_ =
      std::filesystem::temp_directory_path() / ("quorvex-variant-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void TearDown() override { std::filesystem::remove_all(content_); }
};

TEST_F(BuildVariant, MissingAssetGivesTheFallbacks) {
  std::filesystem::create_directories(content_ / "resources");
  engine::TestRuntime harness(Options());
  EXPECT_EQ(MV_Runtime::GetPlatformName(), "Unknown");
  EXPECT_EQ(MV_Runtime::GetAppVersionName(), "Varnit");
  EXPECT_FALSE(MV_Runtime::IsPartnerEdition());
}

TEST_F(BuildVariant, AssetOfAnotherTypeGivesTheFallbacks) {
  WriteAsset(R"({"type": "SomethingElse", "activeVersion": "Main", "activePlatform": "Plenvik"})");
  engine::TestRuntime harness(Options());
  EXPECT_EQ(MV_Runtime::GetPlatformName(), "Unknown");
  EXPECT_EQ(MV_Runtime::GetAppVersionName(), "Varnit");
}

TEST_F(BuildVariant, PartnerEditionIsRecognisedByExactName) {
  WriteAsset(R"({"type": "MV_AllData", "versionNr": 3, "platformNr": 2, "activeVersion": "Main", "activePlatform": "Plenvik"})");
  engine::TestRuntime harness(Options());
  EXPECT_EQ(MV_Runtime::GetPlatformName(), "Plenvik");
  EXPECT_EQ(MV_Runtime::GetAppVersionName(), "Main");
  EXPECT_TRUE(MV_Runtime::IsPartnerEdition());

  // Read afresh at every call: a changed asset is seen at once.
  WriteAsset(R"({"type": "MV_AllData", "activeVersion": "Main", "activePlatform": "plenvik"})");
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
