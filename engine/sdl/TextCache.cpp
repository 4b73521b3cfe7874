/*
 * Breaks texts into lines and renders lines into textures, keeping both while they are in use. A
 * caller gets a layout first, then passes its face and lines back to get the textures. Both maps
 * share one key shape, looked up through a view so that a hit copies no string, and their entries
 * are stamped with the current frame. EndFrame advances that count and is where entries are
 * erased, so layout pointers and textures must not be held across it.
 */
#include "engine/sdl/TextCache.h"

#include "engine/core/Log.h"

#include <functional>
#include <string>

namespace engine::sdl {
namespace {

// An entry unused for this many frames goes; the sweep runs this often.
constexpr std::uint64_t kKeepFrames = 180;
// An entry last used in frame 5 survives the sweep at 180, being 175 frames old, and goes in the
// one at 240.
constexpr std::uint64_t kSweepEveryFrames = 60;
constexpr std::int64_t kNoWidthLimit = -1;

std::int64_t PackColor(Color32 c) { return (c.r << 16) | (c.g << 8) | c.b; }
std::int64_t PackStyle(FontStyle style) { return static_cast<std::int64_t>(style.font) * 2 + (style.bold ? 1 : 0); }
// The outline's colour counts only when there is an outline.
std::int64_t PackInk(const LineInk& ink) {
  // The text's colour fills the low 24 bits, the outline's the next 24. A black outline packs to 0
  // just like no outline; the outline width in the key's style tells the two apart.
  return PackColor(ink.color) | (ink.outlinePixels > 0 ? PackColor(ink.outlineColor) << 24 : 0);
}
std::int64_t PackFaceAndOutline(int face, int outlinePixels) {
  // The width must lie within 0 to 65535, or its bits would run into the face's.
  return (static_cast<std::int64_t>(face) << 16) | static_cast<std::int64_t>(outlinePixels);
}

int MeasureWith(TTF_Font* font, std::string_view text) {
  if (text.empty()) return 0;
  int width = 0, height = 0;
  // SDL_ttf reads up to a terminating null, which a view need not have, hence the copy.
  if (TTF_SizeUTF8(font, std::string(text).c_str(), &width, &height) != 0) return 0;
  return width;
}

template <class Map>
void DropUnused(Map& map, std::uint64_t frame) {
  // The unsigned subtraction cannot wrap, because lastUsed is a copy of a frame count that only
  // grows.
  std::erase_if(map, [frame](const auto& item) { return frame - item.second.lastUsed > kKeepFrames; });
}

}  // namespace

std::size_t TextCache::KeyHash::operator()(const KeyView& key) const {
  std::size_t hash = std::hash<std::string_view>{}(key.text);
  const auto mix = [&hash](std::uint64_t value) {
    hash ^= std::hash<std::uint64_t>{}(value) + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
  };
  mix(static_cast<std::uint64_t>(key.pixelSize));
  mix(static_cast<std::uint64_t>(key.variant));
  mix(static_cast<std::uint64_t>(key.style));
  return hash;
}

const TextCache::Layout* TextCache::GetLayout(std::string_view text, FontStyle style, int pixelSize,
                                              std::optional<int> maxWidth) {
  const KeyView key{text, pixelSize, maxWidth ? *maxWidth : kNoWidthLimit, PackStyle(style)};
  if (auto it = layouts_.find(key); it != layouts_.end()) {
    it->second.lastUsed = frame_;
    return &it->second.layout;
  }
  const int face = fonts_.Choose(style, text);
  TTF_Font* font = fonts_.Get(face, pixelSize);
  // A missing font is not stored, so the next call asks for it again.
  if (font == nullptr) return nullptr;
  LayoutEntry entry;
  entry.layout.face = face;
  entry.layout.lines = BreakLines(text, maxWidth, [font](std::string_view piece) { return MeasureWith(font, piece); });
  entry.layout.lineSkip = TTF_FontLineSkip(font);
  entry.layout.lineHeight = TTF_FontHeight(font);
  entry.lastUsed = frame_;
  // Elements of an unordered_map stay in place when it grows, so the returned pointer outlasts
  // later insertions.
  auto placed = layouts_.emplace(Key{std::string(text), key.pixelSize, key.variant, key.style}, std::move(entry)).first;
  return &placed->second.layout;
}

SurfacePtr TextCache::RenderLine(const std::string& line, int face, int pixelSize, const LineInk& ink) {
  TTF_Font* font = fonts_.Get(face, pixelSize);
  if (font == nullptr) return nullptr;
  const SDL_Color color{ink.color.r, ink.color.g, ink.color.b, 255};
  SurfacePtr glyphs(TTF_RenderUTF8_Blended(font, line.c_str(), color));
  if (!glyphs || ink.outlinePixels <= 0) return glyphs;
  // The outlined glyphs in the outline's colour, with the plain glyphs laid over them.
  TTF_Font* outlined = fonts_.Get(face, pixelSize, ink.outlinePixels);
  if (outlined == nullptr) return glyphs;
  const SDL_Color edge{ink.outlineColor.r, ink.outlineColor.g, ink.outlineColor.b, 255};
  SurfacePtr band(TTF_RenderUTF8_Blended(outlined, line.c_str(), edge));
  if (!band) return glyphs;
  // The outlined glyphs extend past the plain ones by the outline on each side, so a 2 pixel
  // outline puts the plain glyphs at (2, 2).
  SDL_Rect at{ink.outlinePixels, ink.outlinePixels, glyphs->w, glyphs->h};
  // With blending, the band shows through the clear parts of the plain glyphs; a straight copy
  // would overwrite it with transparent pixels.
  SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_BLEND);
  SDL_BlitSurface(glyphs.get(), nullptr, band.get(), &at);
  return band;
}

std::optional<TextCache::RenderedLine> TextCache::GetLine(std::string_view line, int face, int pixelSize,
                                                          const LineInk& ink) {
  if (line.empty()) return std::nullopt;
  // Negative widths become 0, so they share the key of a line without an outline.
  const int outline = ink.outlinePixels > 0 ? ink.outlinePixels : 0;
  const KeyView key{line, pixelSize, PackInk(ink), PackFaceAndOutline(face, outline)};
  auto it = lines_.find(key);
  if (it == lines_.end()) {
    LineEntry entry;
    const std::string owned(line);
    if (SurfacePtr surface = RenderLine(owned, face, pixelSize, ink)) {
      entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
      entry.width = surface->w;
      entry.height = surface->h;
      entry.margin = outline;
      if (entry.texture) SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    }
    // A line that cannot be drawn is remembered too, so it is not tried every frame.
    it = lines_.emplace(Key{owned, key.pixelSize, key.variant, key.style}, std::move(entry)).first;
  }
  // Failed entries are stamped too, so a line that cannot be drawn stays remembered for as long as
  // it is asked for.
  it->second.lastUsed = frame_;
  if (!it->second.texture) return std::nullopt;
  return RenderedLine{it->second.texture.get(), it->second.width, it->second.height, it->second.margin};
}

int TextCache::Measure(std::string_view text, int face, int pixelSize) {
  TTF_Font* font = fonts_.Get(face, pixelSize);
  return font == nullptr ? 0 : MeasureWith(font, text);
}

void TextCache::EndFrame() {
  ++frame_;
  if (frame_ % kSweepEveryFrames != 0) return;
  DropUnused(layouts_, frame_);
  DropUnused(lines_, frame_);
}

}  // namespace engine::sdl
