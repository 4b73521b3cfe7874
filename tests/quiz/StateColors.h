#pragma once

#include "engine/math/Color.h"

namespace quorvex::testsupport {

// The sections' state colours, as the rules of the game give them; tests
// compare what is drawn with these numbers, not with the code's constants.
inline constexpr engine::Color kMarked{1.0f, 0.5f, 0.1f, 0.8f};
inline constexpr engine::Color kGreen{0.4f, 0.8f, 0.1f, 0.8f};
inline constexpr engine::Color kYellow{1.0f, 1.0f, 0.1f, 0.8f};
inline constexpr engine::Color kRed{1.0f, 0.1f, 0.1f, 0.8f};
inline constexpr engine::Color kDisabled{0.0f, 0.0f, 0.0f, 0.8f};

}  // namespace quorvex::testsupport
