#pragma once

#include "engine/math/Color.h"

#include <cstdint>

namespace quorvex {

// 0xRRGGBB as an opaque colour, or with the given alpha.
constexpr engine::Color HexColor(std::uint32_t rgb, float alpha = 1.0f) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

// The colours of the game's scenes (the look of Quorvex), in one place.
struct GamePalette {
  GamePalette() = delete;

  static constexpr engine::Color Hex(std::uint32_t rgb, float alpha = 1.0f) { return HexColor(rgb, alpha); }

  static constexpr engine::Color kSkyTop = HexColor(0xDDEFFB);
  static constexpr engine::Color kSkyBottom = HexColor(0xF7FBFF);
  static constexpr engine::Color kPanel = HexColor(0xFFFFFF);
  static constexpr engine::Color kShadow = HexColor(0x000000, 0.2f);
  static constexpr engine::Color kPrimary = HexColor(0x58CC02);
  static constexpr engine::Color kPrimaryBand = HexColor(0x46A302);
  static constexpr engine::Color kStudy = HexColor(0x1CB0F6);
  static constexpr engine::Color kStudyBand = HexColor(0x1899D6);
  static constexpr engine::Color kNeutral = HexColor(0xF1F4F8);
  static constexpr engine::Color kNeutralBand = HexColor(0xD5DBE3);
  static constexpr engine::Color kNeutralText = HexColor(0x3C4A5C);
  static constexpr engine::Color kCorrect = HexColor(0x58CC02);
  static constexpr engine::Color kMiss = HexColor(0xFF4B4B);
  static constexpr engine::Color kHint = HexColor(0xFFC800);
  static constexpr engine::Color kText = HexColor(0x2B3440);
  static constexpr engine::Color kTextOnColour = HexColor(0xFFFFFF);
  static constexpr engine::Color kTrack = HexColor(0xE5E9EF);
  static constexpr engine::Color kTrackFill = HexColor(0x58CC02);

  // The game scene's own: the title bar's accent, the backdrop behind the
  // picture, the dimming behind the sections list, the info box.
  static constexpr engine::Color kTitleBar = HexColor(0x1CB0F6);
  static constexpr engine::Color kBackdrop = HexColor(0xE8F4FC);
  static constexpr engine::Color kDim = HexColor(0x2B3440, 0.45f);
  static constexpr engine::Color kInfoBox = HexColor(0x2B3440, 0.92f);
  static constexpr engine::Color kMutedText = HexColor(0x6B7A8C);
};

}  // namespace quorvex
