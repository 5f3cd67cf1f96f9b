#pragma once
// A trigger volume that hands out a copy of `Animal` at InstPos each time something tagged
// "Hand" enters it (every entry is logged by name).
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Template.h"

class GameObject;

namespace glimmerfold {

class InstBottle : public Behaviour {
 public:
  Template Animal;
  Ref<GameObject> InstPos;

  void OnTriggerEnter(Collider& other) override;
  void Fields(FieldTable& t) override;
};

}  // namespace glimmerfold
