/*
 * Requests the clip again each frame, and does nothing on an object without an Animation.
 */
#include "gameplay/spawners/flyanim.h"

#include "platform/anim/Animation.h"
#include "platform/object/GameObject.h"

namespace glimmerfold {

void flyanim::Update() {
  if (auto* anim = gameObject().GetComponent<Animation>()) anim->Play("BirdFly");
}

}  // namespace glimmerfold
