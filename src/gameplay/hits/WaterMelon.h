#pragma once
// Fruit held by a character: when it falls and touches the ground it stops, turns to
// (0, -90, 0), bursts ("Blast" and its particles) and is gone 1 s later. A shot does
// nothing to it.
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/Template.h"

namespace glimmerfold {

class WaterMelon : public Behaviour {
 public:
  std::vector<Template> particles;

  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace glimmerfold
