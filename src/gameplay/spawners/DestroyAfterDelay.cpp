/*
 * Schedules the object's own removal as soon as it starts.
 */
#include "gameplay/spawners/DestroyAfterDelay.h"

#include "platform/object/GameObject.h"

namespace glimmerfold {

void destroy::Start() { Destroy(&gameObject(), 1.5f); }

}  // namespace glimmerfold
