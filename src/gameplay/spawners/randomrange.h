#pragma once
// Drops one copy of `prefab` somewhere on the ground when it starts: x and z drawn from
// -10..10 (x first), y 0, no rotation.
#include "platform/object/Behaviour.h"
#include "platform/object/Template.h"

namespace glimmerfold {

class randomrange : public Behaviour {
 public:
  Template prefab;

  void Start() override;
};

}  // namespace glimmerfold
