#pragma once
// Turns its object about its own y axis at 25 degrees per second of game time.
#include "platform/object/Behaviour.h"

namespace glimmerfold {

class RotateY : public Behaviour {
 public:
  void Update() override;
};

}  // namespace glimmerfold
