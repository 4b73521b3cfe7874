#pragma once

#include "engine/math/Color.h"
#include "engine/world/Texture.h"

#include <memory>

namespace quorvex::demo {

// The demo scene's world objects: the camera, sprites, a mask, an animation and particles.
void BuildWorld();
// The demo scene's interface: a canvas with text, filled images, a slider, a
// toggle, an input field and a scroll view.
void BuildInterface();

// A colour written as 0xRRGGBBAA.
engine::Color32 ToColor32(unsigned rgba);
engine::Color ToColor(unsigned rgba);
// A texture of one flat colour.
std::shared_ptr<engine::Texture> FlatTexture(int width, int height, unsigned rgba);

}  // namespace quorvex::demo
