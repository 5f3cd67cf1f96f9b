/*
 * Counts frames and gives each thrown copy a single push.
 */
#include "gameplay/hits/redbottle.h"

#include "gameplay/spawners/Spawning.h"
#include "platform/base/FieldTable.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Rigidbody.h"

namespace glimmerfold {

void redbottle::Update() {
  t += 0.01f;
  if (double(t) < 0.4) return;
  // Cleared before the copy is made, so a failed copy waits a full round before the next try.
  t = 0;
  GameObject* copy = Spawning::CloneAt("redbottle", rocketPrefab, barrelEnd, 10);
  if (!copy) return;
  if (auto* rb = copy->GetComponent<Rigidbody>()) rb->AddForce(barrelEnd->up() * 3000.f);
}

void redbottle::Fields(FieldTable& table) { table.Add("t", t); }

}  // namespace glimmerfold
