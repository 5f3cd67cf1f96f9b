#pragma once
// An early two-thumb control, one second late: each frame schedules a step 1 s on that
// turns the view by drags like the aim controller (0.2 degrees per pixel, same limits) and
// works three on-screen buttons. Drags count inside the buttons too. While a touch is on a
// button the gun shot plays (every frame); a touch that begins there moves the test cube
// 0.5 units up (shootbutton), forward (left) or back (right).
#include "gameplay/aim/DragLook.h"
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class GameObject;
class ScreenPicture;

namespace glimmerfold {

class multitouch : public Behaviour, public DragLook {
 public:
  Ref<ScreenPicture> shootbutton, left, right;
  Ref<GameObject> cube;
  float rotationX = 0, rotationY = 0;
  float minimumX = -360, maximumX = 360;
  float minimumY = -85, maximumY = 85;

  multitouch();
  void Update() override;
  void Fields(FieldTable& t) override;

 private:
  void Step();
};

}  // namespace glimmerfold
