#pragma once
// Slides its object by the device's tilt: the acceleration's x and y (at most length 1)
// times speed per second.
#include "platform/object/Behaviour.h"

namespace glimmerfold {

class tilt : public Behaviour {
 public:
  float speed = 30;

  void Update() override;
  void Fields(FieldTable& t) override;
};

}  // namespace glimmerfold
