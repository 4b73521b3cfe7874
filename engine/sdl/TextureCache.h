#pragma once

#include "engine/sdl/SdlHandles.h"
#include "engine/world/Texture.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine::sdl {

// The renderer's copies of engine textures: uploaded on first use and again
// only when the texture's revision changes; sampled by its filter mode.
// Copies of textures that are gone are dropped by Sweep.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  // The uploaded copy, or nullptr when the texture is empty or cannot be
  // uploaded (too large for the renderer, say: logged once).
  SDL_Texture* Get(const std::shared_ptr<Texture>& texture);
  // Drops the copies whose engine texture no longer exists.
  void Sweep();
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<Texture> source;
    TexturePtr uploaded;
    std::uint64_t revision = 0;
    FilterMode filter = FilterMode::Bilinear;
    bool failed = false;
  };

  void Upload(const Texture& texture, Entry& entry);

  SDL_Renderer* renderer_;
  std::unordered_map<const Texture*, Entry> entries_;
  std::vector<std::uint8_t> rows_;
};

}  // namespace engine::sdl
