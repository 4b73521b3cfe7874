#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Sprite.h"
#include "scenes/kit/KitMetrics.h"

#include <memory>

namespace quorvex {

// The knob of a two-way switch whose state is the picture another component
// puts on an image (the girl/boy switch's icon, which its controller sets): the
// knob rests at `leftX` in `leftColour` while `picture` shows `leftSprite`,
// at `rightX` in `rightColour` otherwise (anchored x positions), and glides
// across in `seconds` of unscaled time when the picture changes. It colours
// the image on the knob's own object.
class PictureSwitchKnob : public engine::Component {
  ENGINE_COMPONENT(PictureSwitchKnob)

 public:
  engine::Ref<engine::RectTransform> knob;
  engine::Ref<engine::Image> picture;
  std::shared_ptr<engine::Sprite> leftSprite;
  float leftX = 0.0f;
  float rightX = 0.0f;
  engine::Color leftColour;
  engine::Color rightColour;
  float seconds = KitMetrics::kSwitchSeconds;

  void Start() override;
  void LateUpdate() override;

 private:
  // 0 at the left, 1 at the right.
  float Target() const;
  void Place();

  float progress_ = 0.0f;
};

}  // namespace quorvex
