#pragma once

#include "engine/core/Component.h"

#include <cstdint>

namespace quorvex {

// The score panel of a game scene. The section total is set by the game
// controller from the sections list; scoring, the play clock and the labels
// belong to the rules of play.
class Score_PanelViewPresenter : public engine::Component {
  ENGINE_COMPONENT(Score_PanelViewPresenter)

 public:
  // The number of sections a full score counts.
  std::int32_t totalSections = 0;
};

}  // namespace quorvex
