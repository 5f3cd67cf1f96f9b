#pragma once
// The physics of the engine, on Bullet. Created by the first collider or rigid body
// (Engine::System<PhysicsWorld>()), it takes part in the frame:
//  - at input: when the primary pointer went down, the ray from the main camera through the
//    pointer (up to 1000 units, triggers included) calls OnMouseDown on the behaviours of
//    the hit collider's object;
//  - at each physics step: brings Bullet up to date with the scene (new, changed, enabled,
//    disabled colliders and bodies; objects moved by code), makes exactly one Bullet step of
//    the step length, writes moving bodies' poses to their transforms, then reports the
//    contacts that are new since the previous step. Only what code touched is looked at
//    (transforms moved, settings written, pushes given): a body at rest costs a step nothing.
// A new contact between two solid colliders (at least one on a moving body) calls
// OnCollisionEnter; when either collider is a trigger it calls OnTriggerEnter instead. A
// trigger meets any collider when at least one of the two has a rigid body (kinematic
// counts); two colliders without rigid bodies never meet. Each side hears of it on the
// behaviours of the collider's object and, when different, of its rigid body's object.
// These calls, like OnMouseDown, reach a behaviour whether it is enabled or not (a script
// may enable itself in answer), as long as its object is active. A compound body reports
// one contact per pair of touching colliders; of a pair, the collider made first hears first.
#include <cstdint>
#include <memory>

#include "platform/object/Engine.h"

struct Ray;
struct RaycastHit;
class Collider;
class Rigidbody;
namespace gf::physics {
struct WorldImpl;
}

class PhysicsWorld : public EngineSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  void OnInput() override;
  void OnFixedStep(float dt) override;

  // Brings Bullet up to date with the scene now. Every step does this; a ray cast does it
  // when colliders came, went, or were enabled or disabled since, and otherwise follows
  // static colliders and kinematic bodies moved by code (a moving body placed by code, or a
  // changed collider size or flag, counts from the next step).
  void Sync();
  // The closest collider along the ray within maxDistance (see Physics::Raycast).
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, bool hitTriggers = false);

  // Timing of the physics steps: the sync, the Bullet step, the pose write-back and the
  // contact search, without the game's contact calls. Microseconds.
  double lastStepMicros() const;
  double totalStepMicros() const;
  int64_t stepCount() const;
  // Rigid bodies in the simulation, and how many of them are awake.
  int bodyCount() const;
  int awakeBodyCount() const;

  // Components register themselves.
  void Add(Rigidbody& rb);
  void Remove(Rigidbody& rb);
  void Add(Collider& c);
  void Remove(Collider& c);
  void ColliderSwitched();  // a collider was enabled or disabled

 private:
  std::unique_ptr<gf::physics::WorldImpl> impl_;
};
