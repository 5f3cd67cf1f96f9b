#include "gameplay/spawners/flyanim.h"

#include "platform/Animation.h"
#include "platform/GameObject.h"

void flyanim::Update() {
  if (auto* anim = gameObject().GetComponent<Animation>()) anim->Play("BirdFly");
}
