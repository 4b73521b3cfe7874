/*
 * Paints one frame of the world onto a ScreenPainter, turning world positions into screen points
 * through the render list's camera. Draw first collects the sprite masks as screen rectangles in
 * masks_, then walks the items in list order. DrawSprite reads masks_, so the collecting has to
 * come before the loop. A list without a camera draws nothing.
 */
#include "engine/sdl/WorldPainter.h"

#include "engine/core/Transform.h"
#include "engine/sdl/SpriteQuad.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteMask.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldRenderList.h"

#include <algorithm>

namespace engine::sdl {
namespace {

Vector2 ToScreen(const Camera& camera, Vector3 world) { return camera.WorldToScreenPoint(world).XY(); }

// Projects two opposite corners and sorts them per axis, because the projection may flip an axis.
// Corners that land on (10, 90) and (40, 20) give the rectangle from (10, 20) to (40, 90).
Rect ScreenRectOf(const Camera& camera, const Rect& world) {
  const Vector2 a = ToScreen(camera, {world.xMin(), world.yMin(), 0.0f});
  const Vector2 b = ToScreen(camera, {world.xMax(), world.yMax(), 0.0f});
  return Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

}  // namespace

void WorldPainter::Draw(ScreenPainter& painter, const WorldRenderList& list) {
  const Camera* camera = list.camera();
  if (camera == nullptr) return;
  CollectMasks(*camera, list);
  for (const WorldRenderList::Item& item : list.items()) {
    if (item.sprite != nullptr) {
      DrawSprite(painter, *camera, *item.sprite);
    } else if (item.particles != nullptr) {
      DrawParticles(painter, *camera, *item.particles);
    }
  }
}

void WorldPainter::CollectMasks(const Camera& camera, const WorldRenderList& list) {
  // masks_ lives on between frames, so last frame's masks must go before this frame's are added.
  masks_.Clear();
  for (const SpriteMask* mask : list.masks()) masks_.Add(ScreenRectOf(camera, mask->worldRect()));
}

void WorldPainter::DrawSprite(ScreenPainter& painter, const Camera& camera, const SpriteRenderer& renderer) {
  const Sprite& sprite = *renderer.sprite;
  SDL_Texture* texture = textures_.Get(sprite.texture());
  if (texture == nullptr) return;
  const Bounds local = sprite.bounds();
  const Vector3 min = local.min(), max = local.max();
  const Transform& transform = renderer.transform();
  // Each corner goes through the transform by itself, so rotation and scale shape the quad.
  // DrawParticles lists its corners in the same order.
  const std::array<Vector2, 4> corners{
      ToScreen(camera, transform.TransformPoint({min.x, min.y, 0.0f})),
      ToScreen(camera, transform.TransformPoint({min.x, max.y, 0.0f})),
      ToScreen(camera, transform.TransformPoint({max.x, max.y, 0.0f})),
      ToScreen(camera, transform.TransformPoint({max.x, min.y, 0.0f})),
  };
  const std::array<Vector2, 4> uvs = SpriteCornerUvs(sprite);
  if (renderer.maskInteraction == SpriteMaskInteraction::None) {
    painter.DrawQuad(corners, uvs, texture, renderer.color);
    return;
  }
  // A masked sprite is drawn once per piece of the mask area, each time clipped to that piece.
  // With no pieces it is not drawn at all.
  for (const Rect& piece : masks_.pieces()) {
    if (painter.SetClip(piece)) painter.DrawQuad(corners, uvs, texture, renderer.color);
  }
  // The clip stays set in the painter, so without this the next item would be confined to the last
  // piece.
  painter.SetClip(std::nullopt);
}

void WorldPainter::DrawParticles(ScreenPainter& painter, const Camera& camera, const ParticleSystem& system) {
  SDL_Texture* texture = nullptr;
  std::array<Vector2, 4> uvs = ScreenPainter::kFullTextureUvs;
  if (system.sprite) {
    // Unlike a sprite, a particle whose texture is missing is still passed to DrawQuad, with a
    // null texture and the full-texture UVs.
    texture = textures_.Get(system.sprite->texture());
    if (texture != nullptr) uvs = SpriteCornerUvs(*system.sprite);
  }
  for (const Particle& particle : system.particles()) {
    const float half = particle.size * 0.5f;
    const Vector2 centre = ToScreen(camera, particle.position);
    // Half the particle's size as a screen offset. With size 2 and a camera showing 50 pixels per
    // unit with y downwards, reach is (50, -50), and the corners lie 50 pixels from the centre on
    // both axes.
    const Vector2 reach = ToScreen(camera, particle.position + Vector3(half, half, 0.0f)) - centre;
    const std::array<Vector2, 4> corners{centre + Vector2{-reach.x, -reach.y}, centre + Vector2{-reach.x, reach.y},
                                         centre + reach, centre + Vector2{reach.x, -reach.y}};
    painter.DrawQuad(corners, uvs, texture, particle.color);
  }
}

}  // namespace engine::sdl
