/*
 * Raises an object from the position saved in Start and spawns a cube copy each frame, provided
 * both cube and barrelEnd are set.
 */
#include "gameplay/hits/Bonuslevel.h"

#include "platform/object/GameObject.h"
#include "platform/object/Time.h"

namespace glimmerfold {

void Bonuslevel::Start() { start_ = transform().position(); }

void Bonuslevel::Update() {
  GameObject* copy = cube && barrelEnd ? Instantiate(cube, barrelEnd->position(), barrelEnd->rotation()) : nullptr;
  if (transform().position().y == 15.f) {
    transform().SetPosition(start_);
    if (copy) Destroy(copy, 2);
    return;
  }
  // Applied twice below: a 0.02 s frame gives 0.004 per move, 0.008 in all.
  float step = Time::deltaTime() * 2.f / 10.f;
  transform().Translate(Vector3(0, step, 0), Space::Self);
  transform().Translate(Vector3(0, step, 0), Space::Self);
}

}  // namespace glimmerfold
