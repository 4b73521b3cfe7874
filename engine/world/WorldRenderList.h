#pragma once

#include <vector>

namespace engine {

class Camera;
class ParticleSystem;
class SpriteMask;
class SpriteRenderer;

// What the backend draws of the world in one frame, collected from the
// loaded scenes. The pointers are valid for the render step of the frame
// that collected them; collect again each frame.
class WorldRenderList {
 public:
  // One thing to draw: exactly one of the two pointers is set.
  struct Item {
    SpriteRenderer* sprite = nullptr;
    ParticleSystem* particles = nullptr;
    int sortingOrder = 0;
    float z = 0.0f;  // world depth of its object
  };

  // Gathers, from active objects, the enabled sprite renderers whose sprite
  // has a texture and the enabled particle systems with live particles, in
  // draw order: by sortingOrder, then far before near (higher z first, away
  // from a camera at negative z), then hierarchy order; and the enabled
  // sprite masks. Reuses the lists' storage.
  void Collect();

  // The camera to draw through (the main camera), or nullptr.
  Camera* camera() const { return camera_; }
  const std::vector<Item>& items() const { return items_; }
  const std::vector<SpriteMask*>& masks() const { return masks_; }

 private:
  Camera* camera_ = nullptr;
  std::vector<Item> items_;
  std::vector<SpriteMask*> masks_;
};

}  // namespace engine
