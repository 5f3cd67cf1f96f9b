#pragma once
// Turns its object in its own axes by (xSpeed, ySpeed, zSpeed) degrees per second.
#include "platform/object/Behaviour.h"

namespace glimmerfold {

class ObjectRotateTo : public Behaviour {
 public:
  float xSpeed = 0, ySpeed = 0, zSpeed = 0;  // degrees per second

  void Update() override;
  void Fields(FieldTable& t) override;
};

}  // namespace glimmerfold
