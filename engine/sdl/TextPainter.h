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
// by its alignment, in its colour. A label that asks for the best fit is set
// at the largest size from its minimum to its font size at which it fits its
// rectangle without breaking a word. A focused input field's label also
// shows the caret.
class TextPainter {
 public:
  explicit TextPainter(TextCache& cache) : cache_(cache) {}

  void Draw(ScreenPainter& painter, const Text& text, const GraphicDrawItem& item, const InputField* focusedField);

 private:
  // The layout at a font size in canvas units; nullptr when it is below a pixel or there is no font.
  const TextCache::Layout* LayoutAt(const Text& text, int fontSize, float scale, float boxWidth);
  int BestFitSize(const Text& text, float scale, float boxWidth, float boxHeight);

  TextCache& cache_;
};

}  // namespace engine::sdl
