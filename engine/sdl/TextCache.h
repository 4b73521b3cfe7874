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

// Laid-out texts and rendered lines, kept while they are drawn: a layout per
// text, pixel size and width limit; a rendered line per string, pixel size and
// colour (the alpha is applied when drawing, so fades reuse the line).
// Entries not used for a while are dropped.
class TextCache {
 public:
  struct Layout {
    std::vector<TextLine> lines;
    int lineSkip = 0;    // pixels from one baseline to the next
    int lineHeight = 0;  // pixels of one line
  };
  struct RenderedLine {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
  };

  TextCache(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}

  // Nothing without a font.
  const Layout* GetLayout(std::string_view text, int pixelSize, std::optional<int> maxWidth);
  // Nothing for an empty line, or without a font.
  std::optional<RenderedLine> GetLine(std::string_view line, int pixelSize, Color32 color);
  // Pixels, 0 without a font.
  int Measure(std::string_view text, int pixelSize);

  // Counts a frame and now and then drops the entries not used lately.
  void EndFrame();
  std::size_t lineCount() const { return lines_.size(); }

 private:
  struct Key {
    std::string text;
    int pixelSize = 0;
    std::int64_t variant = 0;  // the width limit of a layout, the colour of a line
  };
  struct KeyView {
    std::string_view text;
    int pixelSize = 0;
    std::int64_t variant = 0;
  };
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(const KeyView& key) const;
    std::size_t operator()(const Key& key) const { return (*this)(KeyView{key.text, key.pixelSize, key.variant}); }
  };
  struct KeyEqual {
    using is_transparent = void;
    static KeyView View(const Key& key) { return {key.text, key.pixelSize, key.variant}; }
    static KeyView View(const KeyView& key) { return key; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      const KeyView x = View(a), y = View(b);
      return x.text == y.text && x.pixelSize == y.pixelSize && x.variant == y.variant;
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
    std::uint64_t lastUsed = 0;
  };

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  std::unordered_map<Key, LayoutEntry, KeyHash, KeyEqual> layouts_;
  std::unordered_map<Key, LineEntry, KeyHash, KeyEqual> lines_;
  std::uint64_t frame_ = 0;
};

}  // namespace engine::sdl
