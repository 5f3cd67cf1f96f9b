#pragma once
// Rolls a wheel out of `dummy` every 3 seconds, the first 3 seconds after start.
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Template.h"

class GameObject;

namespace glimmerfold {

class Ins : public Behaviour {
 public:
  Template wheel;
  Ref<GameObject> dummy;  // the spawn point

  Ins();
  void Start() override;
  void Fields(FieldTable& t) override;

  void CreateWheel();
};

}  // namespace glimmerfold
