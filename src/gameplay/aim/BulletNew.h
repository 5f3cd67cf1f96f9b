#pragma once
// Push for shot templates: every frame a force of 20000 along its own forward axis on the
// rigid body of its object, 120 times that while the game runs slower than normal.
#include "platform/object/Behaviour.h"

namespace glimmerfold {

class BulletNew : public Behaviour {
 public:
  void Update() override;
};

}  // namespace glimmerfold
