#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/world/Particle.h"
#include "engine/world/Sprite.h"

#include <memory>
#include <vector>

namespace engine {

// A burst effect: Play() emits `burstCount` particles at the object's world
// position, flying out in evenly random directions at `startSpeed`, living
// `startLifetime` seconds while their colour fades to transparent. A looping
// system emits another burst every `duration` seconds until it is stopped.
// Directions come from the engine's Random, so a seeded run repeats exactly.
// Particles advance by the game's frame time; deactivating the object stops
// the system and clears its particles.
class ParticleSystem : public Component {
  ENGINE_COMPONENT(ParticleSystem)

 public:
  static constexpr int kDefaultBurstCount = 20;
  static constexpr float kDefaultLifetime = 1.0f;
  static constexpr float kDefaultSpeed = 2.0f;
  static constexpr float kDefaultSize = 0.2f;
  static constexpr float kDefaultDuration = 1.0f;

  int burstCount = kDefaultBurstCount;
  float startLifetime = kDefaultLifetime;
  float startSpeed = kDefaultSpeed;
  float startSize = kDefaultSize;
  // The share of its life a particle stays at its start colour's alpha before
  // it fades evenly to transparent at its end; 0 fades it from its birth.
  float fadeStart = 0.0f;
  // A particle's size at the end of its life, as a multiple of its start
  // size; it grows (or shrinks) evenly on the way. 1 keeps the size.
  float endSizeFactor = 1.0f;
  Color startColor = Color::White();
  float duration = kDefaultDuration;  // seconds between the bursts of a looping system
  bool loop = false;
  // Emits as soon as the component is enabled on an active object (a burst shown with its object).
  bool playOnEnable = false;
  // Speed and size are in the object's local units: each burst takes them
  // times the object's world scale (its x), so the effect grows and shrinks
  // with what it is placed under. Otherwise they are world units.
  bool scaleWithTransform = false;
  // Drawn for each particle, tinted by its colour; without one the backend draws a plain square.
  std::shared_ptr<Sprite> sprite;
  int sortingOrder = 0;

  // Emits a burst and starts the cycle; on a system that is already emitting it does nothing.
  void Play();
  // Stops emitting; live particles finish their lives.
  void Stop();
  // Removes every live particle.
  void Clear();

  // Emitting, or particles still alive.
  bool isPlaying() const { return emitting_ || !particles_.empty(); }
  bool isEmitting() const { return emitting_; }
  const std::vector<Particle>& particles() const { return particles_; }

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void EmitBurst();
  void Simulate(float seconds);

  std::vector<Particle> particles_;
  float cycleTime_ = 0.0f;
  bool emitting_ = false;
};

}  // namespace engine
