#pragma once
// Widens the camera's vertical field of view to 70 degrees on screens narrower than 16:9;
// wider screens keep the scene's value. Decided once, when the camera object starts.
#include "platform/object/Behaviour.h"

namespace glimmerfold {

class CameraFit : public Behaviour {
 public:
  void Start() override;
};

}  // namespace glimmerfold
