#pragma once
// On a background sound source: when it starts, the source is muted while music is off
// ("musicKey" 1). It looks once; a later change of the switch counts from the next load
// of the scene.
#include "platform/object/Behaviour.h"

namespace glimmerfold {

class CheckBgSound : public Behaviour {
 public:
  void Start() override;
};

}  // namespace glimmerfold
