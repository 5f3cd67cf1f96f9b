#include "gameplay/spawners/DestroyAfterDelay.h"

#include "platform/object/GameObject.h"

void destroy::Start() { Destroy(&gameObject(), 1.5f); }
