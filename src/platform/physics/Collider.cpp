/*
 * Ties a collider's lifetime to the physics world, which gets it on attachment, hears of each
 * switch and drops it on destruction.
 */
#include "platform/physics/Collider.h"

#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/PhysicsRecords.h"

void Collider::OnAttached() { Engine::Current().System<PhysicsWorld>().Add(*this); }

Collider::~Collider() {
  if (rec_) rec_->world->Remove(*this);
}

// Only flags a full sync; the next step or ray cast rereads enabled() and adds the shape.
void Collider::OnEnable() {
  if (rec_) rec_->world->ColliderSwitched();
}

void Collider::OnDisable() {
  if (rec_) rec_->world->ColliderSwitched();
}

Rigidbody* Collider::attachedRigidbody() const { return gameObject().GetComponentInParent<Rigidbody>(); }

void Collider::Fields(FieldTable& t) { GF_FIELDS(t, isTrigger, center); }
