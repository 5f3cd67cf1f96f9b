#pragma once
// Watches the fire button and does nothing with it.
#include "platform/object/Behaviour.h"

namespace glimmerfold {

class rotate : public Behaviour {
 public:
  bool firing = false;  // the fire button is held

  void Update() override;
};

}  // namespace glimmerfold
