/*
 * Emits bursts of particles and ages them until they expire. Play starts a cycle with a burst, and
 * Update simulates the live particles before it checks whether the cycle is over. Simulation does
 * not depend on emitting, so particles finish their lives after Stop.
 */
#include "engine/world/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

void ParticleSystem::Play() {
  if (emitting_) return;
  emitting_ = true;
  cycleTime_ = 0.0f;
  EmitBurst();
}

void ParticleSystem::Stop() { emitting_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
}

void ParticleSystem::EmitBurst() {
  const Vector3 origin = transform().position();
  // A mirrored object has a negative scale; the magnitude keeps sizes from turning negative.
  const float scale = scaleWithTransform ? std::fabs(transform().lossyScale().x) : 1.0f;
  const float speed = startSpeed * scale;
  const float size = startSize * scale;
  for (int i = 0; i < burstCount; ++i) {
    const float angle = Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    Particle particle;
    particle.position = origin;
    // The cosine and sine form a unit vector, so the whole burst shares one speed.
    particle.velocity = Vector3(std::cos(angle), std::sin(angle), 0.0f) * speed;
    particle.lifetime = startLifetime;
    particle.size = size;
    particle.startSize = size;
    particle.color = startColor;
    particles_.push_back(particle);
  }
}

void ParticleSystem::Update() {
  const float seconds = Time::Get().deltaTime();
  // Runs before a new burst, so fresh particles are not aged by a frame they did not live through.
  Simulate(seconds);
  if (!emitting_) return;
  cycleTime_ += seconds;
  if (cycleTime_ < duration) return;
  if (loop && duration > 0.0f) {
    // Keeps the overshoot. With duration 1, a cycle time of 2.5 becomes 0.5, and one burst is
    // emitted, not two.
    cycleTime_ = std::fmod(cycleTime_, duration);
    EmitBurst();
  } else {
    // A one-shot system counts as emitting until its duration is over, and Play does nothing until
    // then.
    emitting_ = false;
  }
}

void ParticleSystem::Simulate(float seconds) {
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.position += particle.velocity * seconds;
    const float remaining = particle.lifetime > 0.0f ? 1.0f - particle.age / particle.lifetime : 0.0f;
    const float left = remaining > 0.0f ? remaining : 0.0f;
    const float fadeSpan = 1.0f - std::clamp(fadeStart, 0.0f, 1.0f);
    // With fadeStart 0.75 the span is 0.25: half a life left still gives full alpha, and an eighth
    // left gives half.
    particle.color.a = startColor.a * (fadeSpan > 0.0f ? std::min(1.0f, left / fadeSpan) : 1.0f);
    // With endSizeFactor 2 and a quarter of the life left, the size is 1.75 times the start.
    particle.size = particle.startSize * (endSizeFactor + (1.0f - endSizeFactor) * left);
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

}  // namespace engine
