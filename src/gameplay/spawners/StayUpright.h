#pragma once
// Keeps its object turned as it was when it started, in the world's axes, however its
// parent turns: the seats of a ferris wheel hang level while the wheel goes round.
#include "platform/base/Math.h"
#include "platform/object/Behaviour.h"

namespace glimmerfold {

class StayUpright : public Behaviour {
 public:
  void Start() override;
  void Update() override;

 private:
  Quaternion upright_ = Quat::identity;  // the world rotation taken at start
};

}  // namespace glimmerfold
