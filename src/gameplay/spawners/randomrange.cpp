/*
 * Places a single prefab copy at a random spot on Start, or logs a warning and places nothing when
 * the prefab is unset.
 */
#include "gameplay/spawners/randomrange.h"

#include "gameplay/spawners/GameRandom.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"

namespace glimmerfold {

void randomrange::Start() {
  if (!prefab) {
    LogWarning("randomrange: no prefab set; nothing placed");
    return;
  }
  float x = GameRandom::Range(-10.f, 10.f);
  float z = GameRandom::Range(-10.f, 10.f);
  Instantiate(prefab, Vector3(x, 0, z), Quat::identity);
}

}  // namespace glimmerfold
