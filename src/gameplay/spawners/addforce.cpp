/*
 * Disables the target's collider at once but leaves the object to a delayed destroy, and does
 * nothing while the reference is empty.
 */
#include "gameplay/spawners/addforce.h"

#include "platform/base/FieldTable.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"

namespace glimmerfold {

void addforce::Update() {
  if (!cube1) return;
  if (auto* c = cube1->GetComponent<Collider>()) c->SetEnabled(false);
  Destroy(cube1, 0.1f);
}

void addforce::Fields(FieldTable& t) { t.Add("cube1", cube1); }

}  // namespace glimmerfold
