/*
 * Releases copies on three independent counters that Update advances together and resets one by
 * one.
 */
#include "gameplay/spawners/FlightMoveInstance.h"

#include "gameplay/spawners/Spawning.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"

namespace glimmerfold {

void FlightMoveInstance::Update() {
  if (!Spawning::TimeRuns()) return;
  t += 0.01f;
  a += 0.01f;
  b += 0.01f;
  constexpr float kLife = 40;
  if (t >= 2.5f) {
    // Zeroed before the clone, so a lane with no template or spawn point logs once per period, not
    // every frame.
    t = 0;
    Spawning::CloneAt("FlightMoveInstance", rocketPrefab, barrelEnd, kLife);
  }
  if (b >= 3.5f) {
    b = 0;
    Spawning::CloneAt("FlightMoveInstance", rocketPrefab2, barrelEnd2, kLife);
  }
  if (a >= 5.f) {
    a = 0;
    Spawning::CloneAt("FlightMoveInstance", rocketPrefab1, barrelEnd1, kLife);
  }
}

void FlightMoveInstance::Fields(FieldTable& table) { GF_FIELDS(table, t, a, b); }

}  // namespace glimmerfold
