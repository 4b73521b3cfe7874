/*
 * Runs one table of float channels through the conversion to a byte and compares each result,
 * including values outside 0 to 1 and values that are not finite.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

struct ChannelCase {
  float channel;
  std::uint8_t byte;
};

class ChannelToByte : public ::testing::TestWithParam<ChannelCase> {};

TEST_P(ChannelToByte, ClampsScalesAndRoundsHalfToEven) {
  EXPECT_EQ(Color32::ChannelToByte(GetParam().channel), GetParam().byte);
}

// 0.5 scales to 127.5, a tie that goes to the even 128. NaN compares false with both bounds, so
// plain clamping would not settle it; it has to give 0.
INSTANTIATE_TEST_SUITE_P(Channels, ChannelToByte,
                         ::testing::Values(ChannelCase{0.0f, 0}, ChannelCase{1.0f, 255}, ChannelCase{0.5f, 128},
                                           ChannelCase{-0.25f, 0}, ChannelCase{7.0f, 255},
                                           ChannelCase{std::numeric_limits<float>::infinity(), 255},
                                           ChannelCase{-std::numeric_limits<float>::infinity(), 0},
                                           ChannelCase{std::numeric_limits<float>::quiet_NaN(), 0}));

}  // namespace
}  // namespace engine
