#pragma once
// A bottle lobbed into the air: in every physics step it spins about its own x axis, gets
// a lift of thrust × step up and (thrust / 2) × step to the world left, and the thrust
// fades by 11 per step while it is above 0 (so it rests at its first value of 0 or below).
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class Rigidbody;

namespace glimmerfold {

class BottleThrow : public Behaviour {
 public:
  float thrust = 1500;
  Ref<Rigidbody> rb;          // the object's rigid body, taken at start
  float rotationSpeed = 180;  // degrees per second

  void Start() override;
  void FixedUpdate() override;
  void Fields(FieldTable& t) override;
};

}  // namespace glimmerfold
