/*
 * Plays bursts of particles under a hand-stepped runtime and checks their number, motion, size and
 * colour. One helper builds the system with a fixed burst, speed and lifetime, and each test then
 * changes the fields it is about. Play emits the burst at once, stepping ages and moves the
 * particles, and they vanish at the end of their lifetime. Because Play adds nothing to a system
 * that is already playing, a test that wants a fresh burst from the same system ends the current
 * one first.
 */
#include "WorldTestSupport.h"

#include "engine/core/Random.h"
#include "engine/world/ParticleSystem.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

constexpr int kBurst = 12;
constexpr float kLifetime = 0.5f;

// The emission lasts as long as one particle lives, so without looping the system ends together
// with its burst. It doesn't start by itself; the caller plays it.
ParticleSystem& MakeHint(Vector3 position) {
  GameObject& object = GameObject::Create("EffectHint");
  object.transform().SetPosition(position);
  ParticleSystem& particles = object.AddComponent<ParticleSystem>();
  particles.burstCount = kBurst;
  particles.startLifetime = kLifetime;
  particles.startSpeed = 3.0f;
  particles.startColor = {1.0f, 0.8f, 0.2f, 0.8f};
  particles.duration = kLifetime;
  return particles;
}

TEST(ParticleSystem, BurstSpreadsFadesAndEndsWithItsLifetime) {
  Runtime runtime(worldtest::QuietOptions());
  const Vector3 origin{2.0f, -1.0f, -5.0f};
  ParticleSystem& particles = MakeHint(origin);
  particles.Play();
  ASSERT_EQ(particles.particles().size(), static_cast<std::size_t>(kBurst));
  // An exact match, since no step has moved the particles yet.
  EXPECT_EQ(particles.particles()[0].position, origin);

  worldtest::StepSeconds(runtime, 0.25f);
  ASSERT_EQ(particles.particles().size(), static_cast<std::size_t>(kBurst));
  for (const Particle& particle : particles.particles()) {
    const Vector3 offset = particle.position - origin;
    // Distance is speed times age, about 0.75 units after 0.25 s, so nothing else such as gravity
    // bends or slows the flight.
    EXPECT_NEAR(offset.Magnitude(), 3.0f * particle.age, 1e-3f) << "flies out at the start speed";
    EXPECT_LT(particle.color.a, 0.8f);
    EXPECT_GT(particle.color.a, 0.0f);
  }
  EXPECT_TRUE(particles.isPlaying());

  // Brings the total to 0.55 s, just past the 0.5 s lifetime.
  worldtest::StepSeconds(runtime, 0.3f);
  EXPECT_TRUE(particles.particles().empty());
  EXPECT_FALSE(particles.isPlaying());
}

// Each call has its own runtime, so no objects carry over from the run before. The seed is set
// before Play so that the burst draws its random directions from a known state.
std::vector<Vector3> PositionsAfterSeededBurst(std::uint32_t seed) {
  Runtime runtime(worldtest::QuietOptions());
  Random::InitState(seed);
  ParticleSystem& particles = MakeHint({0.0f, 0.0f, 0.0f});
  particles.Play();
  worldtest::StepSeconds(runtime, 0.1f);
  std::vector<Vector3> positions;
  for (const Particle& particle : particles.particles()) positions.push_back(particle.position);
  return positions;
}

TEST(ParticleSystem, SeededRunsRepeatExactly) {
  // Compared exactly, without a tolerance: the same seed must give the same floats. The second
  // line guards against a seed that has no effect.
  EXPECT_EQ(PositionsAfterSeededBurst(7), PositionsAfterSeededBurst(7));
  EXPECT_NE(PositionsAfterSeededBurst(7), PositionsAfterSeededBurst(8));
}

TEST(ParticleSystem, LoopKeepsEmittingUntilDeactivated) {
  Runtime runtime(worldtest::QuietOptions());
  ParticleSystem& particles = MakeHint({0.0f, 0.0f, 0.0f});
  particles.loop = true;
  particles.Play();
  // Four lifetimes: the first burst is long gone, so particles still alive come from later ones.
  worldtest::StepSeconds(runtime, 2.0f);
  EXPECT_FALSE(particles.particles().empty());
  EXPECT_TRUE(particles.isEmitting());

  particles.Play();  // already playing: no extra burst
  EXPECT_LE(particles.particles().size(), static_cast<std::size_t>(2 * kBurst));

  // Deactivating clears the particles and stops the system at once, without a step, so the Play
  // below begins with exactly one burst.
  particles.gameObject().SetActive(false);
  EXPECT_TRUE(particles.particles().empty());
  EXPECT_FALSE(particles.isPlaying());

  particles.gameObject().SetActive(true);
  particles.Play();
  EXPECT_EQ(particles.particles().size(), static_cast<std::size_t>(kBurst));
}

TEST(ParticleSystem, StopLetsLiveParticlesFinish) {
  Runtime runtime(worldtest::QuietOptions());
  ParticleSystem& particles = MakeHint({0.0f, 0.0f, 0.0f});
  particles.loop = true;
  particles.Play();
  // Stop ends the emission but keeps the live particles; without it the loop would still be
  // refilling after the 1 s below.
  particles.Stop();
  EXPECT_EQ(particles.particles().size(), static_cast<std::size_t>(kBurst));
  worldtest::StepSeconds(runtime, 1.0f);
  EXPECT_TRUE(particles.particles().empty());
  EXPECT_FALSE(particles.isPlaying());
}

TEST(ParticleSystem, PlayOnEnableBurstsEachTimeItsObjectIsShown) {
  Runtime runtime(worldtest::QuietOptions());
  GameObject& panel = GameObject::Create("Confetti");
  panel.SetActive(false);
  ParticleSystem& particles = MakeHint({0.0f, 0.0f, 0.0f});
  // Parented to a hidden panel before playOnEnable is set, so the first showing is what starts the
  // burst.
  particles.gameObject().SetParent(&panel);
  particles.playOnEnable = true;
  worldtest::StepSeconds(runtime, 0.1f);
  EXPECT_TRUE(particles.particles().empty()) << "nothing while hidden";

  panel.SetActive(true);
  EXPECT_EQ(particles.particles().size(), static_cast<std::size_t>(kBurst));
  // Twice the lifetime, so the particles counted after the next showing all belong to a new burst.
  worldtest::StepSeconds(runtime, 1.0f);
  EXPECT_FALSE(particles.isPlaying());
  panel.SetActive(false);
  panel.SetActive(true);
  EXPECT_EQ(particles.particles().size(), static_cast<std::size_t>(kBurst));

  ParticleSystem& still = MakeHint({0.0f, 0.0f, 0.0f});
  still.gameObject().SetActive(false);
  still.gameObject().SetActive(true);
  EXPECT_TRUE(still.particles().empty()) << "without playOnEnable it waits for Play";
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(ParticleSystem, ABurstCanScaleWithItsObjectGrowOverItsLifeAndFadeOnlyAtItsEnd) {
  Runtime runtime(worldtest::QuietOptions());
  GameObject& holder = GameObject::Create("Effects");
  // The scales multiply along the parents: 0.5 × 4 = 2 in world terms. The burst therefore flies
  // at 3 × 2 = 6 and starts at size 0.25 × 2 = 0.5.
  holder.transform().SetLocalScale({0.5f, 0.5f, 1.0f});
  ParticleSystem& particles = MakeHint({0.0f, 0.0f, 0.0f});
  particles.gameObject().SetParent(&holder, false);
  particles.transform().SetLocalScale({4.0f, 4.0f, 1.0f});
  particles.startSize = 0.25f;
  particles.scaleWithTransform = true;
  particles.Play();
  for (const Particle& particle : particles.particles()) {
    EXPECT_FLOAT_EQ(particle.velocity.Magnitude(), 3.0f * 2.0f);
    EXPECT_FLOAT_EQ(particle.size, 0.25f * 2.0f);
  }

  // Set after the burst was emitted and still in force, so the growth is worked out as particles
  // age. Halfway through its life a particle is 0.5 × (1 + 2 × 0.5) = 1 in size.
  particles.endSizeFactor = 3.0f;
  worldtest::StepSeconds(runtime, kLifetime * 0.5f);
  for (const Particle& particle : particles.particles()) {
    EXPECT_NEAR(particle.size, 0.5f * (1.0f + 2.0f * particle.age / kLifetime), 1e-5f) << "grows evenly over its life";
  }

  // Both calls are needed for a fresh burst: Clear removes the old particles, and Stop ends the
  // playing state in which Play would add nothing.
  particles.Clear();
  particles.Stop();
  particles.fadeStart = 0.5f;
  particles.Play();
  worldtest::StepSeconds(runtime, kLifetime * 0.25f);
  EXPECT_FLOAT_EQ(particles.particles().front().color.a, 0.8f) << "opaque for the first half of its life";
  // Now at about three quarters of the lifetime, halfway through the fade: 0.8 × 0.25 / 0.5 = 0.4.
  worldtest::StepSeconds(runtime, kLifetime * 0.5f);
  // Refers into the system's own list, so it must be read before Clear empties that list.
  const Particle& fading = particles.particles().front();
  EXPECT_NEAR(fading.color.a, 0.8f * (1.0f - fading.age / kLifetime) / 0.5f, 1e-5f) << "then fading evenly to its end";

  particles.Clear();
  particles.Stop();
  particles.scaleWithTransform = false;
  particles.Play();
  EXPECT_FLOAT_EQ(particles.particles().front().velocity.Magnitude(), 3.0f) << "otherwise in world units";
  EXPECT_FLOAT_EQ(particles.particles().front().size, 0.25f);
}

}  // namespace
}  // namespace engine
