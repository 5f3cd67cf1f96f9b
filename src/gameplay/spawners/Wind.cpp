/*
 * Each step fetches the list of bottles afresh, and every Wind adds its own force, so the effects
 * of several winds add up. The static sum reads the same `acceleration` fields and keeps no state.
 */
#include "gameplay/spawners/Wind.h"

#include "gameplay/hits/BottleCollisionCheck.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Rigidbody.h"

namespace glimmerfold {

void Wind::FixedUpdate() {
  for (BottleCollisionCheck* flying : GameObject::FindObjectsOfType<BottleCollisionCheck>()) {
    if (!flying->isActive) continue;
    Rigidbody* rb = flying->gameObject().GetComponent<Rigidbody>();
    if (rb && !rb->isKinematic) rb->AddForce(acceleration, ForceMode::Acceleration);
  }
}

// Disabled winds and winds on inactive objects are left out; with none remaining the result is the
// zero vector.
Vector3 Wind::Current() {
  Vector3 sum{0, 0, 0};
  for (Wind* w : GameObject::FindObjectsOfType<Wind>())
    if (w->enabled() && w->gameObject().activeInHierarchy()) sum += w->acceleration;
  return sum;
}

void Wind::Fields(FieldTable& t) { GF_FIELDS(t, acceleration); }

}  // namespace glimmerfold
