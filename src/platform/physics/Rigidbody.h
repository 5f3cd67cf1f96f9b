#pragma once
// A body the physics moves: gravity, forces, contacts. Its shape is made of the colliders on
// its object and on children without a rigid body of their own; its centre of mass is the
// object's origin. After each physics step a moving body's transform is set from the
// simulation; moving the transform from code puts the body there (a teleport for a moving
// body, a push of what it meets for a kinematic one).
#include "platform/base/Math.h"
#include "platform/object/Component.h"
#include "platform/physics/PhysicsSetting.h"

namespace gf::physics {
struct WorldImpl;
struct BodyRec;
}  // namespace gf::physics

// How AddForce acts. Force and Acceleration act over the next physics step (their change of
// velocity is value × step length, Force divided by mass); Impulse and VelocityChange
// act at once at that step (Impulse divided by mass).
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

enum class CollisionDetectionMode {
  Discrete,   // contacts found at the end of each step
  Continuous  // also swept between steps, so fast projectiles do not pass through thin things
};

// Axes the solver may not move along or turn about (flags, combine with |).
enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 1 << 1,
  FreezePositionY = 1 << 2,
  FreezePositionZ = 1 << 3,
  FreezeRotationX = 1 << 4,
  FreezeRotationY = 1 << 5,
  FreezeRotationZ = 1 << 6,
  FreezePosition = (1 << 1) | (1 << 2) | (1 << 3),
  FreezeRotation = (1 << 4) | (1 << 5) | (1 << 6),
  FreezeAll = FreezePosition | FreezeRotation,
};
inline RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return RigidbodyConstraints(int(a) | int(b));
}

class Rigidbody : public Component {
 public:
  // Settings: each reads and writes like its value; a change counts from the next physics step.
  template <class T>
  using Setting = PhysicsSetting<T, gf::physics::BodyRec>;
  Setting<float> mass{rec_, 1.f};             // kilograms (at least 0.0001)
  Setting<float> drag{rec_, 0.f};             // slows straight motion: about this fraction of the speed per second
  Setting<float> angularDrag{rec_, 0.05f};    // the same for turning
  Setting<bool> useGravity{rec_, true};       // falls with Physics::gravity
  Setting<bool> isKinematic{rec_, false};     // moved only by code; pushes moving bodies, is not pushed
  Setting<bool> freezeRotation{rec_, false};  // the simulation never turns it
  Setting<RigidbodyConstraints> constraints{rec_, RigidbodyConstraints::None};
  Setting<CollisionDetectionMode> collisionDetectionMode{rec_, CollisionDetectionMode::Discrete};
  Setting<bool> allowSleep{rec_, true};  // rests (stops being simulated) after about half a second of stillness

  // Metres per second, world axes.
  Vector3 velocity() const;
  void SetVelocity(Vector3 v);
  // Radians per second about the world axes.
  Vector3 angularVelocity() const;
  void SetAngularVelocity(Vector3 w);

  // Pushes the body through its centre at the next physics step (world axes).
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  // The same along the body's own axes (as it stands when called).
  void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);

  // Puts the body to rest until something touches or pushes it (not when allowSleep is false).
  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  void Fields(FieldTable& t) override;
  ~Rigidbody() override;

 protected:
  void OnAttached() override;

 private:
  friend class PhysicsWorld;
  friend struct gf::physics::WorldImpl;
  gf::physics::BodyRec* rec_ = nullptr;  // the physics' record; null once the world is gone
};
