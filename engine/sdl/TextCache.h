#pragma once

#include "engine/math/Color.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/SdlHandles.h"
#include "engine/sdl/TextLayout.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::sdl {

// How the glyphs of a line are coloured: the text's colour, and an outline
// band of `outlinePixels` around them in `outlineColor` (none at 0).
struct LineInk {
  Color32 color;
  int outlinePixels = 0;
  Color32 outlineColor;
};

// Laid-out texts and rendered lines, kept while they are drawn: a layout per
// text, style, pixel size and width limit (which also fixes the face the text
// is set in); a rendered line per string, face, pixel size and ink (the alpha
// is applied when drawing, so fades reuse the line). Entries not used for a
// while are dropped.
class TextCache {
 public:
  struct Layout {
    int face = FontLibrary::kNoFace;
    std::vector<TextLine> lines;
    int lineSkip = 0;    // pixels from one baseline to the next
    int lineHeight = 0;  // pixels of one line
  };
  struct RenderedLine {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    // Pixels the outline adds on every side of the line's glyph box.
    int margin = 0;
  };

  TextCache(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}

  // Nothing without a font.
  const Layout* GetLayout(std::string_view text, FontStyle style, int pixelSize, std::optional<int> maxWidth);
  // A line of a layout in its face. Nothing for an empty line, or without a font.
  std::optional<RenderedLine> GetLine(std::string_view line, int face, int pixelSize, const LineInk& ink);
  // Pixels, 0 without a font.
  int Measure(std::string_view text, int face, int pixelSize);

  // Counts a frame and now and then drops the entries not used lately.
  void EndFrame();
  std::size_t lineCount() const { return lines_.size(); }

 private:
  struct Key {
    std::string text;
    int pixelSize = 0;
    std::int64_t variant = 0;  // the width limit of a layout, the colours of a line
    std::int64_t style = 0;    // the style of a layout, the face and outline of a line
  };
  struct KeyView {
    std::string_view text;
    int pixelSize = 0;
    std::int64_t variant = 0;
    std::int64_t style = 0;
  };
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(const KeyView& key) const;
    std::size_t operator()(const Key& key) const { return (*this)(KeyView{key.text, key.pixelSize, key.variant, key.style}); }
  };
  struct KeyEqual {
    using is_transparent = void;
    static KeyView View(const Key& key) { return {key.text, key.pixelSize, key.variant, key.style}; }
    static KeyView View(const KeyView& key) { return key; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      const KeyView x = View(a), y = View(b);
      return x.text == y.text && x.pixelSize == y.pixelSize && x.variant == y.variant && x.style == y.style;
    }
  };
  struct LayoutEntry {
    Layout layout;
    std::uint64_t lastUsed = 0;
  };
  struct LineEntry {
    TexturePtr texture;
    int width = 0;
    int height = 0;
    int margin = 0;
    std::uint64_t lastUsed = 0;
  };

  SurfacePtr RenderLine(const std::string& line, int face, int pixelSize, const LineInk& ink);

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  std::unordered_map<Key, LayoutEntry, KeyHash, KeyEqual> layouts_;
  std::unordered_map<Key, LineEntry, KeyHash, KeyEqual> lines_;
  std::uint64_t frame_ = 0;
};

}  // namespace engine::sdl
