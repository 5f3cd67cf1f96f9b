#pragma once
// Spins its object about its own x axis at Speed degrees per second of game time.
#include "platform/object/Behaviour.h"

namespace glimmerfold {

class Rotate : public Behaviour {
 public:
  int Speed = 90;  // degrees per second

  void Update() override;
  void Fields(FieldTable& t) override;
};

}  // namespace glimmerfold
