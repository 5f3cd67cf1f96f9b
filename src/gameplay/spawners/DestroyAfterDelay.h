#pragma once
// Removes its own object 1.5 s of game time after it starts.
#include "platform/object/Behaviour.h"

namespace glimmerfold {

class destroy : public Behaviour {
 public:
  void Start() override;
};

}  // namespace glimmerfold
