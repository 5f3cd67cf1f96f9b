#pragma once
// What the spawners send across the range. Each is a rigid body without gravity sent off
// once along its forward axis (BottlrAddForce), so it keeps a steady speed; what it
// carries is part of its body and is hit by the shot's rules like anything else.
//   Bird    flapping wings ("BirdFly"), a bottle hanging below on a string
//   Car     turning wheels, a bottle or a bonus box on its roof
//   Animal  a goat trotting along with a bottle on its back
//   Wheel   a big rolling tyre: something to shoot round, it holds nothing
#include <optional>

#include "gameplay/levelkit/TargetTemplates.h"
#include "platform/base/Math.h"
#include "platform/object/Template.h"

namespace glimmerfold {

namespace MoverTemplates {
// What rides on a bird, a car or an animal: a bottle kind, a bonus box, or nothing.
struct Load {
  std::optional<BottleKind> bottle;
  bool box = false;
};

Template Bird(int speed, Load load);
Template Car(int speed, Load load, Color paint);
Template Animal(int speed, Load load);
Template Wheel(int speed);
}  // namespace MoverTemplates

}  // namespace glimmerfold
