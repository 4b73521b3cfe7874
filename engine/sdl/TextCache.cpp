#include "engine/sdl/TextCache.h"

#include "engine/core/Log.h"

#include <functional>
#include <string>

namespace engine::sdl {
namespace {

// An entry unused for this many frames goes; the sweep runs this often.
constexpr std::uint64_t kKeepFrames = 180;
constexpr std::uint64_t kSweepEveryFrames = 60;
constexpr std::int64_t kNoWidthLimit = -1;

std::int64_t PackColor(Color32 c) { return (c.r << 16) | (c.g << 8) | c.b; }

int MeasureWith(TTF_Font* font, std::string_view text) {
  if (text.empty()) return 0;
  int width = 0, height = 0;
  if (TTF_SizeUTF8(font, std::string(text).c_str(), &width, &height) != 0) return 0;
  return width;
}

template <class Map>
void DropUnused(Map& map, std::uint64_t frame) {
  std::erase_if(map, [frame](const auto& item) { return frame - item.second.lastUsed > kKeepFrames; });
}

}  // namespace

std::size_t TextCache::KeyHash::operator()(const KeyView& key) const {
  std::size_t hash = std::hash<std::string_view>{}(key.text);
  hash ^= std::hash<std::int64_t>{}((static_cast<std::int64_t>(key.pixelSize) << 32) ^ key.variant) +
          0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
  return hash;
}

const TextCache::Layout* TextCache::GetLayout(std::string_view text, int pixelSize, std::optional<int> maxWidth) {
  const KeyView key{text, pixelSize, maxWidth ? *maxWidth : kNoWidthLimit};
  if (auto it = layouts_.find(key); it != layouts_.end()) {
    it->second.lastUsed = frame_;
    return &it->second.layout;
  }
  TTF_Font* font = fonts_.Get(pixelSize);
  if (font == nullptr) return nullptr;
  LayoutEntry entry;
  entry.layout.lines = BreakLines(text, maxWidth, [font](std::string_view piece) { return MeasureWith(font, piece); });
  entry.layout.lineSkip = TTF_FontLineSkip(font);
  entry.layout.lineHeight = TTF_FontHeight(font);
  entry.lastUsed = frame_;
  auto placed = layouts_.emplace(Key{std::string(text), key.pixelSize, key.variant}, std::move(entry)).first;
  return &placed->second.layout;
}

std::optional<TextCache::RenderedLine> TextCache::GetLine(std::string_view line, int pixelSize, Color32 color) {
  if (line.empty()) return std::nullopt;
  const KeyView key{line, pixelSize, PackColor(color)};
  auto it = lines_.find(key);
  if (it == lines_.end()) {
    TTF_Font* font = fonts_.Get(pixelSize);
    if (font == nullptr) return std::nullopt;
    LineEntry entry;
    const std::string owned(line);
    SurfacePtr surface(TTF_RenderUTF8_Blended(font, owned.c_str(), SDL_Color{color.r, color.g, color.b, 255}));
    if (surface) {
      entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
      entry.width = surface->w;
      entry.height = surface->h;
      if (entry.texture) SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    }
    // A line that cannot be drawn is remembered too, so it is not tried every frame.
    it = lines_.emplace(Key{owned, key.pixelSize, key.variant}, std::move(entry)).first;
  }
  it->second.lastUsed = frame_;
  if (!it->second.texture) return std::nullopt;
  return RenderedLine{it->second.texture.get(), it->second.width, it->second.height};
}

int TextCache::Measure(std::string_view text, int pixelSize) {
  TTF_Font* font = fonts_.Get(pixelSize);
  return font == nullptr ? 0 : MeasureWith(font, text);
}

void TextCache::EndFrame() {
  ++frame_;
  if (frame_ % kSweepEveryFrames != 0) return;
  DropUnused(layouts_, frame_);
  DropUnused(lines_, frame_);
}

}  // namespace engine::sdl
