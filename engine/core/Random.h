#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The runtime's random numbers; seed it for repeatable tests.
class Random {
 public:
  static Random& Get();

  // A uniformly drawn integer in [min, max); min when the range is empty.
  static int Range(int min, int max);
  // A uniformly drawn float in [min, max).
  static float Range(float min, float max);
  static void InitState(std::uint32_t seed);

  int NextInt(int min, int max);
  float NextFloat(float min, float max);
  void Seed(std::uint32_t seed) { engine_.seed(seed); }

 private:
  std::mt19937 engine_{std::random_device{}()};
};

}  // namespace engine
