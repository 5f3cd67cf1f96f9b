/*
 * Draws one of three placed templates on a repeating timer and copies it at the pose stored with
 * it.
 */
#include "gameplay/spawners/InstCar.h"

#include <string>

#include "gameplay/spawners/GameRandom.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Log.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"

namespace glimmerfold {

InstCar::InstCar() {
  RegisterMethod("InstantiateCar", [this] { InstantiateCar(); });
}

void InstCar::Start() {
  RandomNumber = GameRandom::Range(0, 3);  // overwritten by the first car
  InvokeRepeating("InstantiateCar", 1, float(InstTime));
}

void InstCar::InstantiateCar() {
  RandomNumber = GameRandom::Range(0, 3);
  Log(std::to_string(RandomNumber));
  // Draw 0 takes Car1, 1 takes Car2 and 2 takes Car3.
  const PlacedTemplate& car = RandomNumber == 0 ? Car1 : RandomNumber == 1 ? Car2 : Car3;
  // False when the prefab is unset; only this turn is lost. The log counts from 1, so draw 2 is
  // reported as car 3.
  if (!car) {
    LogWarning("InstCar: car " + std::to_string(RandomNumber + 1) + " has no template; no car this time");
    return;
  }
  Instantiate(car.prefab, car.position, car.rotation);
}

void InstCar::Fields(FieldTable& t) { GF_FIELDS(t, RandomNumber, InstTime); }

}  // namespace glimmerfold
