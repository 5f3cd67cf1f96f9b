#pragma once
// Every spawnTime seconds, starting at once, a bottle drawn at random from `bottles`
// appears at this object's place. An empty list spawns nothing.
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/Template.h"

namespace glimmerfold {

class BottleSpawner : public Behaviour {
 public:
  std::vector<Template> bottles;
  int spawnTime = 3;  // seconds, above 0

  BottleSpawner();
  void Start() override;
  void Fields(FieldTable& t) override;

  void Spawn();
  int lastDrawn() const { return randomBottle; }

 private:
  int randomBottle = 0;  // index of the last bottle drawn
};

}  // namespace glimmerfold
