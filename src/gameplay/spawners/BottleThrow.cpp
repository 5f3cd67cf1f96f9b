/*
 * Drives a lobbed body in FixedUpdate with a spin and a push that weakens step by step.
 */
#include "gameplay/spawners/BottleThrow.h"

#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/object/Time.h"
#include "platform/physics/Rigidbody.h"

namespace glimmerfold {

void BottleThrow::Start() { rb = gameObject().GetComponent<Rigidbody>(); }

void BottleThrow::FixedUpdate() {
  float dt = Time::fixedDeltaTime;
  transform().Rotate(Vector3(rotationSpeed * dt, 0, 0), Space::Self);
  if (rb) {
    rb->AddForce(Vec3::up * (thrust * dt), ForceMode::Force);
    rb->AddForce(Vec3::left * (thrust / 2 * dt), ForceMode::Force);
  }
  // From 1500, the 137th step leaves 1500 - 1507 = -7, where it stays as a slight push down and
  // right.
  if (thrust > 0) thrust -= 11;
}

void BottleThrow::Fields(FieldTable& t) { GF_FIELDS(t, thrust, rotationSpeed); }

}  // namespace glimmerfold
