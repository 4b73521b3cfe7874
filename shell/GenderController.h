#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

#include <memory>

namespace engine {
class Sprite;
}

namespace quorvex {

// The girl/boy switch: its icon shows the stored "PP_FEMALE_ON" (1 girl, any
// other value boy), and ChangeGender flips the setting and saves it.
class GenderController : public engine::Component {
  ENGINE_COMPONENT(GenderController)

 public:
  // Set by the scene.
  engine::Ref<engine::Image> icon;
  std::shared_ptr<engine::Sprite> male;
  std::shared_ptr<engine::Sprite> female;

  void Start() override;
  void ChangeGender();

 private:
  void ShowIcon(bool isFemale);
};

}  // namespace quorvex
