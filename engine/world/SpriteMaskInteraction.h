#pragma once

namespace engine {

// Whether a sprite renderer is clipped by the scene's sprite masks.
enum class SpriteMaskInteraction {
  None,               // drawn everywhere
  VisibleInsideMask,  // drawn only where a sprite mask covers it
};

}  // namespace engine
