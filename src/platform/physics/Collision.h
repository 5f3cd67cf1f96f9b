#pragma once
// What OnCollisionEnter receives: the other side of a new contact. Every field describes the
// OTHER object; the values hold for the call only.
#include "platform/base/Math.h"

class Collider;
class GameObject;
class Rigidbody;

struct Collision {
  GameObject* gameObject = nullptr;   // the other collider's object (a child part, for compounds)
  Collider* collider = nullptr;       // the other collider
  Rigidbody* rigidbody = nullptr;     // the rigid body it belongs to; null for a static collider
  Vector3 point{0, 0, 0};             // a contact point, world space
  Vector3 normal{0, 0, 0};            // contact normal, pointing from the other object to this one
  Vector3 relativeVelocity{0, 0, 0};  // the other's velocity minus this one's, just before the step (m/s)
};
