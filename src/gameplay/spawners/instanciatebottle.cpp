/*
 * Counts frames while time runs, then clones a bottle and pushes it once along the spawn point's
 * up axis.
 */
#include "gameplay/spawners/instanciatebottle.h"

#include "gameplay/spawners/Spawning.h"
#include "platform/base/FieldTable.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Rigidbody.h"

namespace glimmerfold {

void instanciatebottle::Update() {
  if (!Spawning::TimeRuns()) return;
  t += 0.01f;
  if (double(t) >= 0.4) {  // a float sum against the double constant: the 41st frame
    t = 0;
    GameObject* copy = Spawning::CloneAt("instanciatebottle", rocketPrefab, barrelEnd, 10);
    // The counter is already back at 0, so a failed clone waits a full cycle for the next try.
    if (!copy) return;
    if (auto* rb = copy->GetComponent<Rigidbody>()) rb->AddForce(barrelEnd->up() * 4000.f, ForceMode::Force);
  }
}

void instanciatebottle::Fields(FieldTable& table) { table.Add("t", t); }

}  // namespace glimmerfold
