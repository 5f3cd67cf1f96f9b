#pragma once
// Mouse look in the physics step: each step adds (-y, x, 0) degrees to the rotation, x and
// y being the "Mouse X" / "Mouse Y" axes / smoothing * sensitivity. With lockCursor the
// cursor is held at start and on each press.
#include "platform/object/Behaviour.h"

namespace glimmerfold {

class SimpleSmoothMouseLook2 : public Behaviour {
 public:
  float smoothing = 10;
  float sensitivity = 30;
  bool lockCursor = false;
  bool cursorLocked = false;  // what lockCursor asked for last

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void Fields(FieldTable& t) override;
};

}  // namespace glimmerfold
