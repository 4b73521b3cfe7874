#include "engine/testing/TestRuntime.h"
#include "engine/ui/TextMetrics.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Without a backend's fonts a line's width is estimated from its characters,
// so a box sized to its text grows with the text in headless runs too.
TEST(TextMetrics, WithoutFontsALineIsEstimatedFromItsCharacters) {
  TestRuntime app;
  const TextMetrics& metrics = TextMetrics::Get();
  const float femur = metrics.LineWidth("Femur", TextFont::Body, false, 20);
  EXPECT_FLOAT_EQ(femur, 5 * TextMetrics::kEstimatedAdvance * 20.0f);
  EXPECT_FLOAT_EQ(metrics.LineWidth("Fémur", TextFont::Body, false, 20), femur) << "characters, not bytes";
  EXPECT_GT(metrics.LineWidth("Femur", TextFont::Body, true, 20), femur) << "bold sets wider";
  EXPECT_FLOAT_EQ(metrics.LineWidth("Femur", TextFont::Heading, false, 20),
                  metrics.LineWidth("Femur", TextFont::Body, true, 20));
  EXPECT_FLOAT_EQ(metrics.LineWidth("", TextFont::Body, false, 20), 0.0f);
}

}  // namespace
}  // namespace engine
