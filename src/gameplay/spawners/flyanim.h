#pragma once
// Keeps the wing beat going: asks the object's clip player for "BirdFly" every frame.
#include "platform/object/Behaviour.h"

class flyanim : public Behaviour {
 public:
  void Update() override;
};
