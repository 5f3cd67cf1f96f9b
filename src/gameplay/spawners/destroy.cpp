/*
 * Schedules the removal of its own object when it starts.
 */
#include "gameplay/spawners/destroy.h"

#include "platform/GameObject.h"

void destroy::Start() { Destroy(&gameObject(), 1.5f); }
