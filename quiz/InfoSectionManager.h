#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace quorvex {

// The floating label that shows a section's name: it appears at the tapped
// point, flies to the centre of the view, waits, then shrinks and fades out.
class InfoSectionManager : public engine::Component {
  ENGINE_COMPONENT(InfoSectionManager)

 public:
  // Box sizes (layout units of its interface layer) on wide and on other screens.
  static constexpr engine::Vector2 kWideScreenSize{28.0f, 4.8f};
  static constexpr engine::Vector2 kNarrowScreenSize{14.0f, 2.4f};
  // Local x at which the box waits out of view.
  static constexpr float kParkedLocalX = -50.0f;

  InfoSectionManager() = default;
  // A copy does not share the show of the original.
  InfoSectionManager(const InfoSectionManager& other);

  void Start() override;
  void Update() override;

  void ShowInfo(const std::string& text, engine::Vector2 initPosition);
  // Stops the current show where it stands and parks the box, reset for the next show.
  void HideInfo();

 private:
  engine::TweenHandle showInfoSectionSequence;
  engine::Ref<engine::RectTransform> rt;

 public:
  engine::Ref<engine::Text> infoSectionText;
  engine::Ref<engine::Image> labelImage;
  float timeToMove = 0.6f;
  float timeToWait = 1.0f;
  float timeToScale = 0.05f;
};

}  // namespace quorvex
