#pragma once
// Keeps the wing beat going: asks the object's clip player for "BirdFly" every frame.
#include "platform/object/Behaviour.h"

namespace glimmerfold {

class flyanim : public Behaviour {
 public:
  void Update() override;
};

}  // namespace glimmerfold
