/*
 * Polls a stored setting and touches the image only when the value differs from femaleON, so an
 * unchanged setting costs one lookup a step.
 */
#include "shell/GenderImageController.h"

#include "catalogue/MyConstants.h"
#include "engine/services/Prefs.h"
#include "engine/ui/Image.h"

namespace quorvex {

void GenderImageController::FixedUpdate() {
  engine::Prefs& prefs = engine::Prefs::Get();
  if (prefs.GetInt(MyConstants::PP_FEMALE_ON) == femaleON) return;
  femaleON = prefs.GetInt(MyConstants::PP_FEMALE_ON);
  if (auto* image = GetComponent<engine::Image>()) image->sprite = femaleON == 1 ? female : male;
}

}  // namespace quorvex
