/*
 * Runs four independent counters that release copies through Spawning, all of them held still
 * together while TimeRuns() is false.
 */
#include "gameplay/spawners/birdinstanciate.h"

#include "gameplay/spawners/Spawning.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"

namespace glimmerfold {

void birdinstanciate::Update() {
  if (!Spawning::TimeRuns()) return;
  a += 0.01f;
  b += 0.02f;
  c += 0.03f;
  d += 0.04f;
  constexpr float kLife = 10;
  // Resetting to 0 instead of subtracting the threshold drops the overshoot, so every later cycle
  // repeats the same float sum.
  if (a >= 5.f) {
    a = 0;
    Spawning::CloneAt("birdinstanciate", set1, barrelEnd, kLife);
  }
  if (b >= 12.f) {
    b = 0;
    Spawning::CloneAt("birdinstanciate", set2, canpos, kLife);
  }
  if (c >= 20.f) {
    c = 0;
    Spawning::CloneAt("birdinstanciate", set3, redpos, kLife);
  }
  if (d >= 15.f) {
    d = 0;
    Spawning::CloneAt("birdinstanciate", set4, greenpos, kLife);
  }
}

void birdinstanciate::Fields(FieldTable& t) { GF_FIELDS(t, a, b, c, d); }

}  // namespace glimmerfold
