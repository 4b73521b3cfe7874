/*
 * Compares the platform name once, at start, and otherwise leaves the object's state alone.
 */
#include "layout/HideInPlenvik.h"

#include "catalogue/MV_Runtime.h"
#include "engine/core/GameObject.h"

namespace quorvex {

void HideInPlenvik::Start() {
  if (MV_Runtime::GetPlatformName() == MV_Runtime::kPartnerPlatform) gameObject().SetActive(false);
}

}  // namespace quorvex
