#pragma once
// A physics try-out: a press on its object drops a sphere with a rigid body at (0, 0, -5)
// and throws it with a force of (0, 300, 300).
#include "platform/object/Behaviour.h"

namespace glimmerfold {

class testing : public Behaviour {
 public:
  void OnMouseDown() override;
};

}  // namespace glimmerfold
