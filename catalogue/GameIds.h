#pragma once

#include <cstdint>

namespace quorvex {

// The topics. The numbers are stored in the users and scores files and in the
// scenes' topic settings, so they never change. Values outside 0..22 can occur
// (cast from stored numbers) and are handled by every reader.
enum GAME_IDs : std::int32_t {
  SKELETAL_SYSTEM = 0,
  MUSCULAR_SYSTEM = 1,
  RESPIRATORY_SYSTEM = 2,
  DIGESTIVE_SYSTEM = 3,
  URINARY_SYSTEM = 4,
  CIRCULATORY_SYSTEM = 5,
  NERVOUS_SYSTEM = 6,
  ENDOCRINE_SYSTEM = 7,
  REPRODUCTIVE_SYSTEM_GIRL = 8,
  REPRODUCTIVE_SYSTEM_BOY = 9,
  LYMPHATIC_SYSTEM = 10,
  SIGHT_SENSE = 11,
  HEARING_SENSE = 12,
  SIGHT_SENSE_FRONT = 13,
  SMELL_SENSE = 14,
  TASTE_SENSE = 15,
  TONGUE = 16,
  TOUCH_SENSE = 17,
  HUMAN_CELLS = 18,
  SKULL_BONES = 19,
  BRAIN_AREAS = 20,
  NEURONS = 21,
  TEETH = 22,
};

inline constexpr int kGameIdCount = 23;

// The sound effects that AudioController plays.
enum GAME_SOUNDS : std::int32_t {
  FOUND = 0,
  NOT_FOUND = 1,
  WRONG = 2,
  BUTTON_CLICK = 3,
  BUTTON_CLICK2 = 4,
  WINDOW_SHOW = 5,
  WINDOW_HIDE = 6,
  GAMEOVER = 7,
  ZERO_STARS = 8,
};

}  // namespace quorvex
