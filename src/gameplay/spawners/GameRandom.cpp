/*
 * Supplies random draws from one shared engine.
 */
#include "gameplay/spawners/GameRandom.h"

#include <random>

namespace glimmerfold {

namespace {
std::mt19937& Generator() {
  // Built on first use and kept for the rest of the program, so Seed affects the later draws of
  // both Range functions.
  static std::mt19937 g{std::random_device{}()};
  return g;
}
}  // namespace

namespace GameRandom {
int Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  return std::uniform_int_distribution<int>(min, maxExclusive - 1)(Generator());
}

float Range(float min, float max) {
  if (max <= min) return min;
  return std::uniform_real_distribution<float>(min, max)(Generator());
}

void Seed(uint32_t seed) { Generator().seed(seed); }
}  // namespace GameRandom

}  // namespace glimmerfold
