#include "gameplay/spawners/flyanim.h"

#include "platform/anim/Animation.h"
#include "platform/object/GameObject.h"

void flyanim::Update() {
  if (auto* anim = gameObject().GetComponent<Animation>()) anim->Play("BirdFly");
}
