#pragma once
// Questions to the physics: ray casts, and the world's gravity.
#include <limits>

#include "platform/base/Math.h"
#include "platform/visual/Camera.h"

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// The closest thing a ray met. Valid until the scene changes or the object is destroyed.
struct RaycastHit {
  Collider* collider = nullptr;    // the collider hit (a child part, for compound bodies)
  Rigidbody* rigidbody = nullptr;  // the body it belongs to; null for a static collider
  Vector3 point{0, 0, 0};          // world space
  Vector3 normal{0, 0, 0};         // surface normal at the point, unit length
  float distance = 0;              // from the ray's origin, metres

  GameObject* gameObject() const;  // the hit collider's object
  Transform* transform() const;
};

class Physics {
 public:
  // Acceleration of every body with useGravity, m/s².
  static inline Vector3 gravity{0, -9.81f, 0};

  // The closest solid collider (triggers and disabled colliders do not count) the ray meets
  // within maxDistance of its origin. False, and `hit` untouched, when there is none.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity());
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                      float maxDistance = std::numeric_limits<float>::infinity());
};
