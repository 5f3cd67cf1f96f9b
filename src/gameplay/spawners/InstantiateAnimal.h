#pragma once
// Releases an animal from this object's place every RepeatTime seconds, the first after
// StartTime seconds.
#include "platform/object/Behaviour.h"
#include "platform/object/Template.h"

namespace glimmerfold {

class InstantiateAnimal : public Behaviour {
 public:
  Template Animal;
  float StartTime = 1;   // seconds
  float RepeatTime = 5;  // seconds, above 0

  InstantiateAnimal();
  void Start() override;
  void Fields(FieldTable& t) override;

  void InstAnimal();
};

}  // namespace glimmerfold
