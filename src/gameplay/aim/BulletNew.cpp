/*
 * Pushes its object's rigid body forward each frame, or does nothing without one.
 */
#include "gameplay/aim/BulletNew.h"

#include "platform/object/GameObject.h"
#include "platform/object/Time.h"
#include "platform/physics/Rigidbody.h"

namespace glimmerfold {

void BulletNew::Update() {
  auto* rb = gameObject().GetComponent<Rigidbody>();
  if (!rb) return;
  // A time scale of 0.5 gives 2400000.
  float force = 20000.f * (Time::timeScale < 1 ? 120.f : 1.f);
  rb->AddForce(transform().forward() * force);
}

}  // namespace glimmerfold
