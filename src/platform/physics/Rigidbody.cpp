/*
 * Passes the game's calls on a body to its record and to Bullet. While the body is in the world,
 * velocities and rest are read from Bullet and, unless it is kinematic, written there at once;
 * outside it the record holds them. Pushes are only summed in the record, for the next step.
 * Without a record, setters do nothing and getters answer zero or false.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/PhysicsRecords.h"

using gf::physics::FromBt;
using gf::physics::ToBt;

void Rigidbody::OnAttached() { Engine::Current().System<PhysicsWorld>().Add(*this); }

Rigidbody::~Rigidbody() {
  if (rec_) rec_->world->Remove(*this);
}

Vector3 Rigidbody::velocity() const {
  if (!rec_) return Vec3::zero;
  if (rec_->inWorld) return FromBt(rec_->body->getLinearVelocity());
  return rec_->velocity;
}

void Rigidbody::SetVelocity(Vector3 v) {
  if (!rec_) return;
  rec_->velocity = v;
  if (!rec_->inWorld || rec_->kinematic) return;
  // The factor scales each axis, so an axis with factor 0 gets no speed: (2, 3, 4) with factor (1,
  // 0, 1) becomes (2, 0, 4).
  rec_->body->setLinearVelocity(ToBt(v) * rec_->body->getLinearFactor());
  // Bullet does not move a sleeping body, so a real speed must wake it; a zero speed leaves it at
  // rest.
  if (v != Vec3::zero) rec_->body->activate();
}

Vector3 Rigidbody::angularVelocity() const {
  if (!rec_) return Vec3::zero;
  if (rec_->inWorld) return FromBt(rec_->body->getAngularVelocity());
  return rec_->angularVelocity;
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
  if (!rec_) return;
  rec_->angularVelocity = w;
  if (!rec_->inWorld || rec_->kinematic) return;
  rec_->body->setAngularVelocity(ToBt(w) * rec_->body->getAngularFactor());
  if (w != Vec3::zero) rec_->body->activate();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  if (!rec_) return;
  gf::physics::Pushed(rec_);
  // One sum per mode, since mass and step length enter each differently; two forces of 3 and 4
  // along x wait as 7.
  switch (mode) {
    case ForceMode::Force:
      rec_->force += force;
      break;
    case ForceMode::Acceleration:
      rec_->acceleration += force;
      break;
    case ForceMode::Impulse:
      rec_->impulse += force;
      break;
    case ForceMode::VelocityChange:
      rec_->velocityChange += force;
      break;
  }
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) { AddForce(transform().rotation() * force, mode); }

void Rigidbody::Sleep() {
  if (!rec_) return;
  if (!rec_->inWorld) {
    // No Bullet state to change yet: the wish is kept, and IsSleeping answers from it.
    rec_->sleepRequested = true;
    return;
  }
  if (rec_->kinematic || !allowSleep) return;
  rec_->body->setLinearVelocity(btVector3(0, 0, 0));
  rec_->body->setAngularVelocity(btVector3(0, 0, 0));
  rec_->body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (!rec_) return;
  rec_->sleepRequested = false;
  if (rec_->inWorld) rec_->body->activate(true);
}

bool Rigidbody::IsSleeping() const {
  if (!rec_) return false;
  if (!rec_->inWorld) return rec_->sleepRequested;
  return rec_->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Fields(FieldTable& t) {
  GF_FIELDS(t, mass, drag, angularDrag, useGravity, isKinematic, freezeRotation, allowSleep);
}
