#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

// One live particle of a ParticleSystem, in world space.
struct Particle {
  Vector3 position;
  Vector3 velocity;  // world units per second
  float age = 0.0f;  // seconds since it was emitted
  float lifetime = 0.0f;
  float size = 0.0f;  // world units across, now
  float startSize = 0.0f;
  Color color;        // fades out over its life
};

}  // namespace engine
