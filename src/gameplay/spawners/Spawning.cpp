/*
 * Gives spawners a test that time runs and a checked clone with a timed removal.
 */
#include "gameplay/spawners/Spawning.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Time.h"

namespace glimmerfold {

namespace Spawning {
bool TimeRuns() { return Time::timeScale > 0.f; }

GameObject* CloneAt(const char* spawner, const Template& t, const Ref<Transform>& point, float lifetime) {
  if (!t || !point) {
    // With both missing, the message names only the template.
    LogWarning(std::string(spawner) + ": " + (!t ? "no template" : "no spawn point") + " set; nothing spawned");
    return nullptr;
  }
  GameObject* copy = Instantiate(t, point->position(), point->rotation());
  // Removal is scheduled right away, so callers need not keep the pointer for it.
  if (copy && lifetime > 0) Destroy(copy, lifetime);
  return copy;
}
}  // namespace Spawning

}  // namespace glimmerfold
