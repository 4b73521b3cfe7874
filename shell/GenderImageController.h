#pragma once

#include "engine/core/Component.h"

#include <memory>

namespace engine {
class Sprite;
}

namespace quorvex {

// Makes the image on its own object follow the girl/boy setting: at every
// physics step it compares the stored "PP_FEMALE_ON" with the value it last
// showed, and shows `female` for 1, else `male`. It starts at -1, so the
// first physics step always sets the image.
class GenderImageController : public engine::Component {
  ENGINE_COMPONENT(GenderImageController)

 public:
  int femaleON = -1;
  // Set by the scene.
  std::shared_ptr<engine::Sprite> male;
  std::shared_ptr<engine::Sprite> female;

  void FixedUpdate() override;
};

}  // namespace quorvex
