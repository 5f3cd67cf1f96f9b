#pragma once
// Every InstTime seconds (the first after 1 s) one of three cars, drawn at random, leaves
// from where its scene object stands.
#include "gameplay/spawners/PlacedTemplate.h"
#include "platform/object/Behaviour.h"

namespace glimmerfold {

class InstCar : public Behaviour {
 public:
  PlacedTemplate Car1, Car2, Car3;  // each copy starts at its template's own world pose
  int RandomNumber = 0;             // the last draw, 0..2
  int InstTime = 5;                 // seconds between cars

  InstCar();
  void Start() override;
  void Fields(FieldTable& t) override;

  void InstantiateCar();
};

}  // namespace glimmerfold
