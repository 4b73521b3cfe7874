#pragma once

#include "catalogue/GameIds.h"
#include "engine/math/Color.h"

#include <cstdint>

namespace quorvex::palette {

// A colour written as 0xRRGGBB, opaque unless an alpha is given.
constexpr engine::Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

// The colours of the menus (docs of the look: LOOK.md).
inline constexpr engine::Color kSkyTop = Hex(0xF7FBFF);
inline constexpr engine::Color kSkyBottom = Hex(0xDDEFFB);
inline constexpr engine::Color kPanel = Hex(0xFFFFFF);
inline constexpr engine::Color kPrimary = Hex(0x58CC02);
inline constexpr engine::Color kPrimaryBand = Hex(0x46A302);
inline constexpr engine::Color kStudy = Hex(0x1CB0F6);
inline constexpr engine::Color kStudyBand = Hex(0x1899D6);
inline constexpr engine::Color kNeutral = Hex(0xF1F4F8);
inline constexpr engine::Color kNeutralBand = Hex(0xD5DBE3);
inline constexpr engine::Color kNeutralText = Hex(0x3C4A5C);
inline constexpr engine::Color kCorrect = Hex(0x58CC02);
inline constexpr engine::Color kMiss = Hex(0xFF4B4B);
inline constexpr engine::Color kHint = Hex(0xFFC800);
inline constexpr engine::Color kText = Hex(0x2B3440);
inline constexpr engine::Color kTextOnColour = Hex(0xFFFFFF);
inline constexpr engine::Color kTrack = Hex(0xE5E9EF);
inline constexpr engine::Color kFill = Hex(0x58CC02);
// Under a panel or a window: the menu behind it, dimmed, still seen.
inline constexpr engine::Color kBackdrop = Hex(0x2B3440, 0.45f);
inline constexpr engine::Color kSubtleText = Hex(0x6B7A8C);
inline constexpr engine::Color kGirl = Hex(0xFF86B3);
inline constexpr engine::Color kBoy = Hex(0x5AA9FF);

// `c` blended towards white by `amount` (0 keeps it, 1 gives white); alpha kept.
constexpr engine::Color Lighter(engine::Color c, float amount) {
  return {c.r + (1.0f - c.r) * amount, c.g + (1.0f - c.g) * amount, c.b + (1.0f - c.b) * amount, c.a};
}

// The accent of a topic's menu entry.
engine::Color TopicAccent(GAME_IDs gameID);

}  // namespace quorvex::palette
