#pragma once

#include "engine/sdl/ScreenPainter.h"
#include "engine/sdl/TextCache.h"

namespace engine {
struct GraphicDrawItem;
class InputField;
class Text;
}  // namespace engine

namespace engine::sdl {

// Draws a text label in its rectangle: the font at the label's size on the
// screen, lines wrapped to the rectangle's width when the label wraps, placed
// by its alignment, in its colour. A focused input field's label also shows
// the caret.
class TextPainter {
 public:
  explicit TextPainter(TextCache& cache) : cache_(cache) {}

  void Draw(ScreenPainter& painter, const Text& text, const GraphicDrawItem& item, const InputField* focusedField);

 private:
  TextCache& cache_;
};

}  // namespace engine::sdl
