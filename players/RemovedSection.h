#pragma once

#include "catalogue/GameIds.h"

#include <string>

namespace quorvex {

// One section that a player switched off in one topic.
struct RemovedSection {
  GAME_IDs gameID = SKELETAL_SYSTEM;
  std::string sectionCode;

  bool operator==(const RemovedSection&) const = default;
};

}  // namespace quorvex
