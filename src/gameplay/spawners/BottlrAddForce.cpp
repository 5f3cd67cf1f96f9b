/*
 * Gives the object's rigid body a single push at start.
 */
#include "gameplay/spawners/BottlrAddForce.h"

#include "platform/base/FieldTable.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Rigidbody.h"

namespace glimmerfold {

void BottlrAddForce::Start() {
  // Without a rigid body nothing happens; with one, its mass decides the speed gained.
  if (auto* rb = gameObject().GetComponent<Rigidbody>())
    rb->AddForce(transform().forward() * float(SpeedToMove), ForceMode::Impulse);
}

void BottlrAddForce::Fields(FieldTable& t) { t.Add("SpeedToMove", SpeedToMove); }

}  // namespace glimmerfold
