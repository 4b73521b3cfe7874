#pragma once

#include "engine/sdl/MaskRegion.h"
#include "engine/sdl/ScreenPainter.h"
#include "engine/sdl/TextureCache.h"

namespace engine {
class Camera;
class ParticleSystem;
class SpriteRenderer;
class WorldRenderList;
}  // namespace engine

namespace engine::sdl {

// Draws the world through the main camera: sprites and particles in the
// render list's order, each sprite tinted by its renderer's colour, those set
// to show inside masks clipped to the area the sprite masks cover.
class WorldPainter {
 public:
  explicit WorldPainter(TextureCache& textures) : textures_(textures) {}

  void Draw(ScreenPainter& painter, const WorldRenderList& list);

 private:
  void CollectMasks(const Camera& camera, const WorldRenderList& list);
  void DrawSprite(ScreenPainter& painter, const Camera& camera, const SpriteRenderer& renderer);
  void DrawParticles(ScreenPainter& painter, const Camera& camera, const ParticleSystem& system);

  TextureCache& textures_;
  MaskRegion masks_;
};

}  // namespace engine::sdl
