/*
 * Passes ray casts on to the current engine's PhysicsWorld and registers a reset that restores
 * default gravity.
 */
#include "platform/physics/Physics.h"

#include "platform/object/GameObject.h"
#include "platform/object/RunState.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace {
const RunState::Reset kRunState([] { Physics::gravity = {0, -9.81f, 0}; });
}  // namespace

GameObject* RaycastHit::gameObject() const { return collider ? &collider->gameObject() : nullptr; }

Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

// Without an engine or physics world this is a miss. Direction need not be unit length: (0, 0, 5)
// with maxDistance 10 reaches 10 metres, not 50.
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
  if (!Engine::Exists()) return false;
  PhysicsWorld* world = Engine::Current().FindSystem<PhysicsWorld>();
  return world && world->Raycast(ray, hit, maxDistance);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance) {
  return Raycast(Ray{origin, direction}, hit, maxDistance);
}
