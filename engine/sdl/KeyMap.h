#pragma once

#include "engine/input/KeyCode.h"
#include "engine/sdl/SdlHandles.h"

namespace engine::sdl {

// The engine's key for an SDL key; KeyCode::None for keys the engine does not
// report. Escape and the Android back key both give Escape.
KeyCode KeyCodeOf(SDL_Keycode key);

}  // namespace engine::sdl
