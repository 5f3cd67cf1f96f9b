#pragma once
// Base of the shapes the physics knows (box, sphere, capsule, plane). A collider on an object that
// has a Rigidbody, or under one, is part of that body (the body's children make one
// compound shape); a collider without a rigid body above it is static and follows its
// transform when code moves it. A disabled collider, or one on an inactive object, takes
// no part in contacts, triggers or ray casts until it is enabled again.
#include "platform/base/Math.h"
#include "platform/object/Behaviour.h"
#include "platform/physics/PhysicsSetting.h"

class Rigidbody;
namespace gf::physics {
struct WorldImpl;
struct PartRec;
}  // namespace gf::physics

class Collider : public Behaviour {
 public:
  // Settings: each reads and writes like its value; a change counts from the next physics step.
  template <class T>
  using Setting = PhysicsSetting<T, gf::physics::PartRec>;
  Setting<bool> isTrigger{rec_, false};      // reports entries (OnTriggerEnter) and lets everything pass
  Setting<Vector3> center{rec_, {0, 0, 0}};  // shape centre in the object's own space (scaled with it)

  // The rigid body this collider moves with (on its object or a parent), or null: static.
  Rigidbody* attachedRigidbody() const;

  // The shape in the object's own space, before its scale.
  struct Shape {
    enum class Kind { Box, Sphere, Capsule, Plane };  // Plane: see PlaneCollider
    Kind kind = Kind::Box;
    Vector3 size{1, 1, 1};  // box
    float radius = 0.5f;    // sphere, capsule
    float height = 2.f;     // capsule, end to end
    int direction = 1;      // capsule axis: 0 x, 1 y, 2 z
    bool operator==(const Shape&) const = default;
  };
  virtual Shape shape() const = 0;

  // Subclasses that override these call them too.
  void OnEnable() override;
  void OnDisable() override;
  void Fields(FieldTable& t) override;
  ~Collider() override;

 protected:
  Collider() = default;
  void OnAttached() override;
  // For the settings of subclasses.
  gf::physics::PartRec* const& record() const { return rec_; }

 private:
  friend class PhysicsWorld;
  friend struct gf::physics::WorldImpl;
  gf::physics::PartRec* rec_ = nullptr;  // the physics' record; null once the world is gone
};
