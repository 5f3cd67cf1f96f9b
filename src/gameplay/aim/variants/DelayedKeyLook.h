#pragma once
// Keyboard look, one second late: each frame schedules a step 1 s on that turns by the
// "Horizontal" axis (pitch, 50 degrees per second, within +-30) and the "Vertical" axis
// (yaw, 20 degrees per second, within +-45).
#include "platform/object/Behaviour.h"

namespace glimmerfold {

class test : public Behaviour {
 public:
  float rotationX = 0, rotationY = 0;  // degrees

  test();
  void Update() override;
  void Fields(FieldTable& t) override;

 private:
  void Look();
};

}  // namespace glimmerfold
