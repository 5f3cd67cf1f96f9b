/*
 * Copies random templates on a repeating timer that calls Spawn by its registered name.
 */
#include "gameplay/spawners/BottleSpawner.h"

#include "gameplay/spawners/GameRandom.h"
#include "platform/base/FieldTable.h"
#include "platform/object/GameObject.h"

namespace glimmerfold {

BottleSpawner::BottleSpawner() {
  RegisterMethod("Spawn", [this] { Spawn(); });
}

void BottleSpawner::Start() { InvokeRepeating("Spawn", 0, float(spawnTime)); }

void BottleSpawner::Spawn() {
  if (bottles.empty()) return;
  // The upper bound is exclusive: with 3 bottles the draw is 0, 1 or 2.
  randomBottle = GameRandom::Range(0, int(bottles.size()));
  // Drawing an empty slot skips this turn.
  if (bottles[size_t(randomBottle)])
    Instantiate(bottles[size_t(randomBottle)], transform().position(), transform().rotation());
}

void BottleSpawner::Fields(FieldTable& t) { t.Add("spawnTime", spawnTime); }

}  // namespace glimmerfold
