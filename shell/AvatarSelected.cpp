/*
 * Gives this object's own image the sprite of the image passed in, if it has one.
 */
#include "shell/AvatarSelected.h"

#include "engine/ui/Image.h"

namespace quorvex {

void AvatarSelected::SelectAvatar(const engine::Image& avatar) {
  if (auto* image = GetComponent<engine::Image>()) image->sprite = avatar.sprite;
}

}  // namespace quorvex
