#pragma once
// A starter left on some rigs: when it starts it switches on the aim controller of its
// object, sizes the crosshair "dummy" the same way and steps aside.
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class GameObject;

namespace glimmerfold {

class SmoothMouseLook111 : public Behaviour {
 public:
  void Start() override;

 private:
  Ref<GameObject> gameManager_;
};

}  // namespace glimmerfold
