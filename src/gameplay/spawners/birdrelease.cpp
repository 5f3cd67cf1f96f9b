/*
 * Counts frames while Spawning lets time run, and at the threshold clones the prefab and restarts
 * the count.
 */
#include "gameplay/spawners/birdrelease.h"

#include "gameplay/spawners/Spawning.h"
#include "platform/base/FieldTable.h"

namespace glimmerfold {

void birdrelease::Update() {
  if (!Spawning::TimeRuns()) return;
  t += 0.01f;
  if (t >= 2.f) {
    t = 0;
    Spawning::CloneAt("birdrelease", rocketPrefab, barrelEnd, 8);
  }
}

void birdrelease::Fields(FieldTable& table) { table.Add("t", t); }

}  // namespace glimmerfold
