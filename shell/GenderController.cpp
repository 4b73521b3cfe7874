/*
 * Flips a stored two-valued setting and shows the sprite that belongs to the new value.
 */
#include "shell/GenderController.h"

#include "catalogue/MyConstants.h"
#include "engine/services/Prefs.h"

namespace quorvex {

void GenderController::Start() { ShowIcon(engine::Prefs::Get().GetInt(MyConstants::PP_FEMALE_ON) == 1); }

void GenderController::ChangeGender() {
  engine::Prefs& prefs = engine::Prefs::Get();
  // Any stored value other than 1 counts as male here, so a value such as 5 becomes 1.
  const bool becomesFemale = prefs.GetInt(MyConstants::PP_FEMALE_ON) != 1;
  prefs.SetInt(MyConstants::PP_FEMALE_ON, becomesFemale ? 1 : 0);
  ShowIcon(becomesFemale);
  prefs.Save();
}

void GenderController::ShowIcon(bool isFemale) {
  if (engine::Image* image = icon.Get()) image->sprite = isFemale ? female : male;
}

}  // namespace quorvex
