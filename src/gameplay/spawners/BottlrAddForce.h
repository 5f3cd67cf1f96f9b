#pragma once
// Sends its object off once, when it starts: an impulse of SpeedToMove along its forward axis.
#include "platform/object/Behaviour.h"

namespace glimmerfold {

class BottlrAddForce : public Behaviour {
 public:
  int SpeedToMove = 10;  // impulse size

  void Start() override;
  void Fields(FieldTable& t) override;
};

}  // namespace glimmerfold
