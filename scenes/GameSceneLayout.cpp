/*
 * Computes anchored placements from plain distances, so that the builders need not work out pivots
 * and offsets themselves.
 */
#include "scenes/GameSceneLayout.h"

namespace quorvex {

using engine::Vector2;

Placement GameSceneLayout::Between(Vector2 anchorMin, Vector2 anchorMax, Vector2 offsetMin, Vector2 offsetMax) {
  const Vector2 size = offsetMax - offsetMin;
  return {anchorMin, anchorMax, {0.5f, 0.5f}, offsetMin + size * 0.5f, size};
}

Placement GameSceneLayout::Strip(float fromTop, float height, float inset) {
  // The anchors span the parent's width, so the size's x is a difference from it: an inset of 16
  // gives -32.
  return {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -fromTop}, {-2.0f * inset, height}};
}

Placement GameSceneLayout::BottomStrip(float fromBottom, float height, float inset) {
  return {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, fromBottom}, {-2.0f * inset, height}};
}

Placement GameSceneLayout::Cell(int index, int count, float gap) {
  const float share = 1.0f / static_cast<float>(count);
  const float half = gap * 0.5f;
  // Neighbours each give up half the gap, 8 of 16 units; the outermost edges stay flush with the
  // parent.
  const float left = index == 0 ? 0.0f : half;
  const float right = index == count - 1 ? 0.0f : half;
  return Between({share * static_cast<float>(index), 0.0f}, {share * static_cast<float>(index + 1), 1.0f}, {left, 0.0f},
                 {-right, 0.0f});
}

}  // namespace quorvex
