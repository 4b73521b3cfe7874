#pragma once

#include "engine/math/Color.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>

// The colours of the game's look, one name per role. Scenes take their
// colours from here, never from numbers of their own.
namespace quorvex::Palette {

// A colour from its 0xRRGGBB value.
constexpr engine::Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
  return {static_cast<float>((rgb >> 16) & 0xFFu) / 255.0f, static_cast<float>((rgb >> 8) & 0xFFu) / 255.0f,
          static_cast<float>(rgb & 0xFFu) / 255.0f, alpha};
}

// Menus stand on a soft sky, from the top to the bottom of the screen.
inline constexpr engine::Color kSkyTop = Hex(0xDDEFFB);
inline constexpr engine::Color kSkyBottom = Hex(0xF7FBFF);
inline constexpr engine::Color kPanel = Hex(0xFFFFFF);
inline constexpr engine::Color kShadow{0.0f, 0.0f, 0.0f, 0.2f};

// Buttons: the face and the darker band below it.
inline constexpr engine::Color kPrimary = Hex(0x58CC02);  // play
inline constexpr engine::Color kPrimaryBand = Hex(0x46A302);
inline constexpr engine::Color kStudy = Hex(0x1CB0F6);
inline constexpr engine::Color kStudyBand = Hex(0x1899D6);
inline constexpr engine::Color kNeutral = Hex(0xF1F4F8);
inline constexpr engine::Color kNeutralBand = Hex(0xD5DBE3);
inline constexpr engine::Color kNeutralText = Hex(0x3C4A5C);

// What the game answers with.
inline constexpr engine::Color kCorrect = Hex(0x58CC02);
inline constexpr engine::Color kMiss = Hex(0xFF4B4B);
inline constexpr engine::Color kHint = Hex(0xFFC800);

inline constexpr engine::Color kText = Hex(0x2B3440);         // on light
inline constexpr engine::Color kTextOnColour = Hex(0xFFFFFF);  // on colour
// Second-rank text on light: subtitles, hints, messages.
inline constexpr engine::Color kSubtleText = Hex(0x6B7A8C);
// The outline of white text over a picture, and the edge below white pills.
inline constexpr engine::Color kTextOutline = Hex(0x2B3440);

// The girl/boy switch: the knob's colour on each side.
inline constexpr engine::Color kGirl = Hex(0xF06595);
inline constexpr engine::Color kBoy = Hex(0x1CB0F6);

inline constexpr engine::Color kProgressTrack = Hex(0xE5E9EF);
inline constexpr engine::Color kProgressFill = Hex(0x58CC02);

// Behind a menu's panel or window: the menu, dimmed but still seen.
inline constexpr engine::Color kBackdrop = Hex(0x2B3440, 0.45f);

// "#RRGGBB" as an opaque colour, as content files write colours; nothing for anything else.
inline std::optional<engine::Color> FromHexText(std::string_view text) {
  constexpr std::size_t kDigits = 6;
  if (text.size() != kDigits + 1 || text[0] != '#') return std::nullopt;
  std::uint32_t rgb = 0;
  const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), rgb, 16);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return Hex(rgb);
}

// `c` blended towards white by `amount` (0 keeps it, 1 gives white), alpha kept.
constexpr engine::Color Lighter(engine::Color c, float amount) {
  return {c.r + (1.0f - c.r) * amount, c.g + (1.0f - c.g) * amount, c.b + (1.0f - c.b) * amount, c.a};
}

// Each topic's accent on its menu card, by GAME_IDs value: body systems in
// warm and cool tones, the senses in violets and teals, the small structures
// in corals and golds.
inline constexpr std::uint32_t kTopicAccents[] = {
    0xF2B24C,  // skeletal
    0xFF6F61,  // muscular
    0x4FC3F7,  // respiratory
    0xFFA94D,  // digestive
    0xFFD43B,  // urinary
    0xFF4B6E,  // circulatory
    0x9775FA,  // nervous
    0x20C997,  // endocrine
    0xF783AC,  // reproductive, girl
    0x4DABF7,  // reproductive, boy
    0x69DB7C,  // lymphatic
    0x3BC9DB,  // sight
    0xB197FC,  // hearing
    0x22B8CF,  // sight from the front
    0x94D82D,  // smell
    0xFF922B,  // taste
    0xFA5252,  // tongue
    0xE599F7,  // touch
    0x38D9A9,  // human cells
    0xFCC419,  // skull bones
    0x845EF7,  // brain areas
    0x5C7CFA,  // neurons
    0x74C0FC,  // teeth
};
constexpr engine::Color TopicAccent(int gameID) {
  constexpr int count = static_cast<int>(sizeof(kTopicAccents) / sizeof(kTopicAccents[0]));
  return gameID >= 0 && gameID < count ? Hex(kTopicAccents[gameID]) : kPrimary;
}

// The game scene's own roles: the dark box of a name shown on the picture
// (its own colour, so that a white tint leaves it dark) and the hint bubble's
// soft yellow.
inline constexpr engine::Color kDarkBox = Hex(0x2B3440, 0.92f);
inline constexpr engine::Color kHintSoft = Hex(0xFFF4CC);

}  // namespace quorvex::Palette
