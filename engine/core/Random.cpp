/*
 * Draws numbers from the current runtime's single engine, so one seed governs the whole sequence
 * and the static calls throw when no runtime exists.
 */
#include "engine/core/Random.h"

#include "engine/core/Runtime.h"

namespace engine {

Random& Random::Get() { return Runtime::Current().random(); }

int Random::Range(int min, int max) { return Get().NextInt(min, max); }
float Random::Range(float min, float max) { return Get().NextFloat(min, max); }
void Random::InitState(std::uint32_t seed) { Get().Seed(seed); }

int Random::NextInt(int min, int max) {
  if (max <= min) return min;
  // The distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
  std::uniform_int_distribution<int> distribution(min, max - 1);
  return distribution(engine_);
}

float Random::NextFloat(float min, float max) {
  if (max <= min) return min;
  std::uniform_real_distribution<float> distribution(min, max);
  return distribution(engine_);
}

}  // namespace engine
