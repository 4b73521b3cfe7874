/*
 * Keeps one SDL texture per engine texture, keyed by address, with a weak reference that does not
 * keep the engine's texture alive. Get discards a stale entry, uploads what is new or changed, and
 * then brings the filter up to date. The pointer it returns belongs to the cache and holds until
 * Upload replaces the copy for a new size or the entry is erased.
 */
#include "engine/sdl/TextureCache.h"

#include "engine/core/Log.h"

#include <cstring>
#include <string>

namespace engine::sdl {
namespace {

// Rows are copied as raw bytes, so padding inside Color32 would end up in the picture.
static_assert(sizeof(Color32) == 4, "texture pixels are uploaded as RGBA bytes");

SDL_ScaleMode ScaleModeOf(FilterMode mode) {
  return mode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
}

}  // namespace

SDL_Texture* TextureCache::Get(const std::shared_ptr<Texture>& texture) {
  if (!texture || texture->width() <= 0 || texture->height() <= 0) return nullptr;
  auto it = entries_.find(texture.get());
  if (it != entries_.end() && it->second.source.expired()) {
    entries_.erase(it);  // a new texture at the address of one that is gone
    it = entries_.end();
  }
  if (it == entries_.end()) {
    Entry entry;
    entry.source = texture;
    // Stored before the upload so that a failure is remembered: later calls find the entry and
    // neither try nor log again.
    it = entries_.emplace(texture.get(), std::move(entry)).first;
    Upload(*texture, it->second);
  } else if (!it->second.failed && it->second.revision != texture->revision()) {
    Upload(*texture, it->second);
  }
  Entry& entry = it->second;
  if (!entry.uploaded) return nullptr;
  // Compared apart from the revision, so a new filter takes effect without uploading the pixels
  // again.
  if (entry.filter != texture->filterMode) {
    entry.filter = texture->filterMode;
    SDL_SetTextureScaleMode(entry.uploaded.get(), ScaleModeOf(entry.filter));
  }
  return entry.uploaded.get();
}

void TextureCache::Upload(const Texture& texture, Entry& entry) {
  const int width = texture.width(), height = texture.height();
  int uploadedWidth = 0, uploadedHeight = 0;
  if (entry.uploaded) SDL_QueryTexture(entry.uploaded.get(), nullptr, nullptr, &uploadedWidth, &uploadedHeight);
  // An SDL texture's size is fixed when it is created, so a new size needs a new texture;
  // otherwise the pixels are replaced in place.
  if (!entry.uploaded || uploadedWidth != width || uploadedHeight != height) {
    entry.uploaded.reset(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!entry.uploaded) {
      entry.failed = true;
      Log::Error("Cannot upload texture \"" + texture.name + "\" (" + std::to_string(width) + "x" +
                 std::to_string(height) + "): " + SDL_GetError());
      return;
    }
    SDL_SetTextureBlendMode(entry.uploaded.get(), SDL_BLENDMODE_BLEND);
    entry.filter = texture.filterMode;
    SDL_SetTextureScaleMode(entry.uploaded.get(), ScaleModeOf(entry.filter));
  }
  // Engine rows run from the bottom, the renderer's from the top.
  const std::size_t rowBytes = static_cast<std::size_t>(width) * sizeof(Color32);
  rows_.resize(rowBytes * static_cast<std::size_t>(height));
  const auto pixels = texture.pixels();
  for (int row = 0; row < height; ++row) {
    // With a height of 3, row 0 lands in row 2. The destination is counted in bytes and the source
    // in colours, hence the different factors.
    std::memcpy(rows_.data() + static_cast<std::size_t>(height - 1 - row) * rowBytes,
                pixels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width), rowBytes);
  }
  SDL_UpdateTexture(entry.uploaded.get(), nullptr, rows_.data(), static_cast<int>(rowBytes));
  entry.revision = texture.revision();
  // Uploads are rare; a large picture's rows are not worth keeping.
  rows_.clear();
  rows_.shrink_to_fit();
}

void TextureCache::Sweep() {
  // Goes by the engine texture's lifetime alone: the copy of a living texture stays, however long
  // it is unused.
  std::erase_if(entries_, [](const auto& item) { return item.second.source.expired(); });
}

}  // namespace engine::sdl
