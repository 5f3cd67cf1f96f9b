/*
 * Releases a copy each time a frame counter reaches 1.
 */
#include "gameplay/spawners/PARRASHOOT.h"

#include "gameplay/spawners/Spawning.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"

namespace glimmerfold {

void PARRASHOOT::Update() {
  // Frames with time stopped leave the counter untouched, so it resumes where it was.
  if (!Spawning::TimeRuns()) return;
  t += 0.01f;
  if (t >= 1.f) {
    t = 0;
    Spawning::CloneAt("PARRASHOOT", rocketPrefab, barrelEnd, 8);
  }
}

void PARRASHOOT::Fields(FieldTable& table) { GF_FIELDS(table, t, gamemanager); }

}  // namespace glimmerfold
