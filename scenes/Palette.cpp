#include "scenes/Palette.h"

#include <array>

namespace quorvex::palette {
namespace {

// By topic, in the order of GAME_IDs: body systems in warm and cool tones,
// the senses in violets and teals, the small structures in corals and golds.
constexpr std::array<std::uint32_t, kGameIdCount> kTopicAccents = {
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

}  // namespace

engine::Color TopicAccent(GAME_IDs gameID) {
  const auto index = static_cast<std::int32_t>(gameID);
  if (index < 0 || index >= kGameIdCount) return kPrimary;
  return Hex(kTopicAccents[static_cast<std::size_t>(index)]);
}

}  // namespace quorvex::palette
