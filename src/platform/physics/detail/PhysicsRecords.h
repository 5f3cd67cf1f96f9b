#pragma once
// Inside the physics: what the world keeps per rigid body and per collider, in Bullet's
// terms. Only the physics .cpp files include this; game code never sees Bullet.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Math.h"
#include "platform/physics/Collider.h"

class PhysicsWorld;
class Rigidbody;

namespace gf::physics {

struct PartRec;
struct WorldImpl;
// The body's gathered pushes go to Bullet at the next step (PhysicsWorld.cpp).
void Pushed(BodyRec* rec);

inline btVector3 ToBt(Vector3 v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }

// Broadphase groups. Which pairs meet is set by the masks in PhysicsWorld.cpp.
enum Group : int {
  kDynamic = 1 << 0,        // solid parts of a moving body
  kKinematic = 1 << 1,      // solid parts of a body moved only by code
  kStatic = 1 << 2,         // solid colliders without a rigid body
  kBodyTrigger = 1 << 3,    // trigger colliders of a rigid body
  kStaticTrigger = 1 << 4,  // trigger colliders without a rigid body
  kRay = 1 << 5,            // ray casts
};

// What a Bullet object stands for: its user index says which record its user pointer is.
enum ObjectKind : int { kBodyObject = 1, kPartObject = 2 };

// One Rigidbody: a Bullet rigid body whose shape is the compound of its solid parts.
struct BodyRec {
  PhysicsWorld* world = nullptr;
  WorldImpl* impl = nullptr;
  Rigidbody* rb = nullptr;
  size_t slot = 0;                            // index in the world's list
  std::vector<PartRec*> members;              // every collider that belongs to this body
  std::vector<PartRec*> solids;               // compound children in order (or the one direct shape)
  std::vector<PartRec*> triggers;             // trigger parts: own objects that follow the body
  std::unique_ptr<btCompoundShape> compound;  // null when the one solid part is used directly
  std::unique_ptr<btMotionState> motion;      // declared before the body, which points at it
  std::unique_ptr<btRigidBody> body;
  bool inWorld = false;
  bool rebuild = true;  // shape or kind changed: rebuilt at the next sync
  uint64_t stamp = 0;   // transform stamp Bullet last agreed with

  // Values last given to Bullet.
  bool kinematic = false;
  float mass = -1;
  bool ccd = false;
  bool gravityOn = false;
  Vector3 gravity{0, 0, 0};
  float drag = -1, angularDrag = -1, dampingStep = -1;
  int constraints = -1;
  bool freezeRotation = false;
  bool allowSleep = true;

  // Pushes gathered since the last step (world axes).
  Vector3 force{0, 0, 0}, acceleration{0, 0, 0}, impulse{0, 0, 0}, velocityChange{0, 0, 0};
  // Velocities while the body is outside the world, and just before the last step.
  Vector3 velocity{0, 0, 0}, angularVelocity{0, 0, 0}, preStepVelocity{0, 0, 0};
  int64_t preStepAt = -1;       // the step preStepVelocity was taken at (the body was awake then)
  bool sleepRequested = false;  // Sleep() while outside the world
  bool dirty = false;           // on the world's list of bodies to look at in the next sync
  bool pushed = false;          // on the world's list of bodies with pushes for the next step
};

// One Collider: its shape, and either a place in its body's compound or an object of its own
// (a static collider, or any trigger).
struct PartRec {
  PhysicsWorld* world = nullptr;
  WorldImpl* impl = nullptr;
  Collider* collider = nullptr;
  size_t slot = 0;
  uint32_t id = 0;           // never reused, so contact pairs outlive the records safely
  BodyRec* owner = nullptr;  // the rigid body it belongs to; null: static
  bool resolved = false;     // owner looked up since the last rigid body came or went
  bool active = false;       // takes part in the world
  Collider::Shape shapeDesc;
  bool trigger = false;
  Vector3 center{0, 0, 0};
  Vector3 scale{1, 1, 1};
  bool built = false;  // shape made from the values above
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;  // own object (static or trigger)
  bool objectInWorld = false;
  btTransform local = btTransform::getIdentity();  // pose in its owner body's frame
  int childIndex = -1;
  uint64_t stamp = 0;
  bool dirty = false;  // on the world's list of colliders to look at in the next sync
};

}  // namespace gf::physics
