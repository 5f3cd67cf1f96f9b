#pragma once
// A starter left on some rigs: when it starts it switches on the aim controller of its
// object, sizes the crosshair "dummy" the same way and steps aside.
#include "platform/Behaviour.h"
#include "platform/Ref.h"

class GameObject;

class SmoothMouseLook111 : public Behaviour {
 public:
  void Start() override;

 private:
  Ref<GameObject> gameManager_;
};
