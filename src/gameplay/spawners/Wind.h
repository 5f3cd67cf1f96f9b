#pragma once
// A steady wind across the range: every physics step it pushes each bottle in flight (those
// that burst on landing) with `acceleration`, whatever its mass, so lobs and fountain bottles
// drift the way the windsock points. Bottles at rest, on props or carried, do not move.
#include "platform/base/Math.h"
#include "platform/object/Behaviour.h"

namespace glimmerfold {

class Wind : public Behaviour {
 public:
  Vector3 acceleration{2, 0, 0};  // units per second per second, in the world's axes

  void FixedUpdate() override;
  void Fields(FieldTable& t) override;

  // The sum of the winds blowing in the scene (what a player reads off the windsocks).
  static Vector3 Current();
};

}  // namespace glimmerfold
