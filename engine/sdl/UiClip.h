#pragma once

#include "engine/math/Rect.h"

#include <optional>

namespace engine {
class Canvas;
class Graphic;
class InputField;
class Text;
}  // namespace engine

namespace engine::sdl {

// Where an interface graphic may be drawn: inside every RectMask2D on its
// object or above it, and inside the viewport of every scroll view whose
// viewport holds it. Empty optional: nowhere limited; a rectangle of no
// area: nothing shows.
std::optional<Rect> ClipRectFor(const Graphic& graphic, const Canvas& rootCanvas);

// The focused input field above `text` that shows its text through it, or nullptr.
const InputField* FocusedFieldShowing(const Text& text);

}  // namespace engine::sdl
