#pragma once
// The random draws of the spawners: uniform integers and reals from one generator that
// tests can seed for repeatable runs.
#include <cstdint>

namespace glimmerfold {

namespace GameRandom {
// An integer from min to maxExclusive - 1 (min when the range is empty).
int Range(int min, int maxExclusive);
// A real number from min to max.
float Range(float min, float max);
void Seed(uint32_t seed);
}  // namespace GameRandom

}  // namespace glimmerfold
