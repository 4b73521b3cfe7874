/*
 * Draws a label by settling its font size, fetching the layout for it and drawing one quad per
 * rendered line, then the caret if a field is focused. Positions are worked out in screen pixels
 * from the box's upper-left corner, with y running down, and BoxPlacer turns them into screen
 * corners at the end. Layouts and line textures belong to the TextCache and are used only within
 * one Draw.
 */
#include "engine/sdl/TextPainter.h"

#include "engine/math/Mathf.h"
#include "engine/ui/CanvasDrawOrder.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

// A line this close to the rectangle's width still fits (float layout sizes).
constexpr float kFitTolerancePixels = 0.01f;
// The caret is this many canvas units wide, and at least one pixel.
constexpr float kCaretWidthUnits = 1.0f;

// Places boxes given in pixels from the rectangle's upper-left corner on the
// screen through the graphic's mapping, on whole pixels so glyphs stay sharp.
class BoxPlacer {
 public:
  BoxPlacer(const GraphicDrawItem& item, float scale) : item_(item), scale_(scale) {}

  std::array<Vector2, 4> Corners(float x, float y, float width, float height) const {
    const Rect& rect = item_.localRect;
    // Dividing by the scale gives canvas units, and y is turned to run upwards: at scale 2, a box
    // 10 pixels down starts 5 units below the top edge.
    const float left = rect.xMin() + x / scale_, top = rect.yMax() - y / scale_;
    const float right = left + width / scale_, bottom = top - height / scale_;
    const ScreenMapping& map = item_.localToScreen;
    std::array<Vector2, 4> corners{map.Map({left, bottom}), map.Map({left, top}), map.Map({right, top}),
                                   map.Map({right, bottom})};
    const Vector2 anchor = corners[1];
    // One shift for all corners keeps the box's size: an upper-left corner at (10.3, 20.6) moves
    // each of them by (-0.3, 0.4).
    const Vector2 snap{std::round(anchor.x) - anchor.x, std::round(anchor.y) - anchor.y};
    for (Vector2& corner : corners) corner += snap;
    return corners;
  }

 private:
  const GraphicDrawItem& item_;
  float scale_;
};

// The outline in whole pixels: at least one when the text asks for any.
int OutlinePixels(const Text& text, float scale) {
  // Written as a negation so that NaN counts as no outline too.
  if (!(text.outlineWidth > 0.0f)) return 0;
  return std::clamp(Mathf::RoundToInt(text.outlineWidth * scale), 1, FontLibrary::kMaximumOutlinePixels);
}

// A line that starts right after a character other than a space or a line
// feed was cut out of a word that did not fit.
bool BreaksAWord(std::string_view text, const std::vector<TextLine>& lines) {
  for (std::size_t i = 1; i < lines.size(); ++i) {
    // firstChar counts code points while the text is indexed in bytes. Checking the single byte
    // before it is enough, since no byte of a multi-byte UTF-8 character equals a space, tab or
    // line feed.
    const std::size_t start = Utf8::ByteOffset(text, lines[i].firstChar);
    if (start > 0 && start <= text.size()) {
      const char before = text[start - 1];
      if (before != ' ' && before != '\t' && before != '\n') return true;
    }
  }
  return false;
}

}  // namespace

const TextCache::Layout* TextPainter::LayoutAt(const Text& text, int fontSize, float scale, float boxWidth) {
  // Draw repeats this rounding, and the two must agree, or lines would be rendered at another size
  // than the one they were broken for.
  const int pixelSize = static_cast<int>(std::lround(static_cast<float>(fontSize) * scale));
  if (pixelSize < FontLibrary::kMinimumPixelSize) return nullptr;
  std::optional<int> maxWidth;
  // The tolerance goes in before rounding down: a box of 99.995 pixels gives a limit of 100, where
  // 99 would wrap a line of exactly 100.
  if (text.wrap) maxWidth = Mathf::FloorToInt(boxWidth + kFitTolerancePixels);
  return cache_.GetLayout(text.text, {text.font, text.bold}, pixelSize, maxWidth);
}

// Searches by halving, which relies on smaller sizes fitting whenever a larger one does. The
// lowest size is returned untested when nothing above it fits.
int TextPainter::BestFitSize(const Text& text, float scale, float boxWidth, float boxHeight) {
  const auto fits = [&](int size) {
    const TextCache::Layout* layout = LayoutAt(text, size, scale, boxWidth);
    // No layout means the size is too small to draw or there is no font; calling it a fit steers
    // the search towards larger sizes.
    if (layout == nullptr) return true;
    // Three lines with a skip of 20, a spacing of 1 and a height of 24 take 20 * 2 + 24 = 64
    // pixels. A layout has at least one line, so the subtraction cannot wrap.
    const float height = static_cast<float>(layout->lineSkip) * text.lineSpacing * static_cast<float>(layout->lines.size() - 1) +
                         static_cast<float>(layout->lineHeight);
    if (height > boxHeight + kFitTolerancePixels) return false;
    for (const TextLine& line : layout->lines) {
      if (static_cast<float>(line.width) > boxWidth + kFitTolerancePixels) return false;
    }
    return !BreaksAWord(text.text, layout->lines);
  };
  // The clamp needs a font size of at least 1, which Draw has checked.
  int low = std::clamp(text.resizeTextMinSize, 1, text.fontSize), high = text.fontSize;
  while (low < high) {
    // Rounded up so the search ends: with 10 and 11 left it tries 11, while trying 10 and finding
    // that it fits would change nothing.
    const int middle = low + (high - low + 1) / 2;
    if (fits(middle)) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return low;
}

void TextPainter::Draw(ScreenPainter& painter, const Text& text, const GraphicDrawItem& item,
                       const InputField* focusedField) {
  const float scale = item.localToScreen.pixelsPerUnit();
  if (!(scale > 0.0f) || text.fontSize <= 0) return;
  const float boxWidth = item.localRect.width * scale;
  const float boxHeight = item.localRect.height * scale;
  const int fontSize = text.resizeTextForBestFit ? BestFitSize(text, scale, boxWidth, boxHeight) : text.fontSize;
  const int pixelSize = static_cast<int>(std::lround(static_cast<float>(fontSize) * scale));
  const TextCache::Layout* layout = LayoutAt(text, fontSize, scale, boxWidth);
  if (layout == nullptr || layout->lines.empty()) return;

  const float advance = static_cast<float>(layout->lineSkip) * text.lineSpacing;
  const float totalHeight = advance * static_cast<float>(layout->lines.size() - 1) + static_cast<float>(layout->lineHeight);
  // Text taller than its box starts above it: 60 pixels of text in a box of 40 at a fraction of
  // 0.5 gives -10.
  const float top = (boxHeight - totalHeight) * VerticalFractionFromTop(text.alignment);
  const float across = HorizontalFraction(text.alignment);
  const LineInk ink{Color32::FromColor(item.color), OutlinePixels(text, scale), Color32::FromColor(text.outlineColor)};
  // The line's texture already holds the text's colour, so the quad adds only the alpha.
  const Color alphaOnly{1.0f, 1.0f, 1.0f, item.color.a};
  const BoxPlacer place(item, scale);

  auto lineLeft = [&](const TextLine& line) { return (boxWidth - static_cast<float>(line.width)) * across; };
  for (std::size_t i = 0; i < layout->lines.size(); ++i) {
    const TextLine& line = layout->lines[i];
    const std::optional<TextCache::RenderedLine> rendered = cache_.GetLine(line.text, layout->face, pixelSize, ink);
    // An empty line has no texture but still takes its space, because y follows from the index.
    if (!rendered) continue;
    const float y = top + advance * static_cast<float>(i);
    const auto margin = static_cast<float>(rendered->margin);
    painter.DrawQuad(place.Corners(lineLeft(line) - margin, y - margin, static_cast<float>(rendered->width),
                                   static_cast<float>(rendered->height)),
                     ScreenPainter::kFullTextureUvs, rendered->texture, alphaOnly);
  }

  if (focusedField == nullptr) return;
  const std::size_t caret = static_cast<std::size_t>(focusedField->caretPosition());
  const std::size_t lineIndex = LineOfCaret(layout->lines, caret);
  const TextLine& line = layout->lines[lineIndex];
  const std::size_t intoLine = caret > line.firstChar ? caret - line.firstChar : 0;
  // Measured in the layout's face and pixel size, so that the caret lines up with the drawn
  // glyphs.
  const float caretX = lineLeft(line) + static_cast<float>(cache_.Measure(Utf8::Prefix(line.text, intoLine), layout->face, pixelSize));
  const float caretWidth = std::max(1.0f, std::round(kCaretWidthUnits * scale));
  painter.DrawQuad(place.Corners(caretX, top + advance * static_cast<float>(lineIndex), caretWidth,
                                 static_cast<float>(layout->lineHeight)),
                   ScreenPainter::kFullTextureUvs, nullptr, item.color);
}

}  // namespace engine::sdl
