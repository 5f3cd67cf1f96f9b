#pragma once
// Clears `cube1` away: while it exists, every frame turns its collider off and schedules
// its removal 0.1 s later.
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class GameObject;

namespace glimmerfold {

class addforce : public Behaviour {
 public:
  Ref<GameObject> cube1;

  void Update() override;
  void Fields(FieldTable& t) override;
};

}  // namespace glimmerfold
