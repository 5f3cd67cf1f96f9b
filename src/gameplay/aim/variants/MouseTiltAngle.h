#pragma once
// Works out a tilt from the vertical mouse axis, limited to +-7 degrees, and keeps it to
// itself: nothing is turned.
#include "platform/object/Behaviour.h"

namespace glimmerfold {

class cameraangle : public Behaviour {
 public:
  float angle = 0;  // degrees, -7..7

  void Update() override;
  void Fields(FieldTable& t) override;
};

}  // namespace glimmerfold
