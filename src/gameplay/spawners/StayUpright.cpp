/*
 * Stores the world rotation in Start and writes it back every Update.
 */
#include "gameplay/spawners/StayUpright.h"

#include "platform/object/GameObject.h"

namespace glimmerfold {

void StayUpright::Start() { upright_ = transform().rotation(); }

void StayUpright::Update() { transform().SetRotation(upright_); }

}  // namespace glimmerfold
