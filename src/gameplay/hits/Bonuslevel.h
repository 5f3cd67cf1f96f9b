#pragma once
// A rising prop of the bonus level: it climbs 0.4 units per second in its own axes and
// makes a copy of its cube template at barrelEnd every frame; when its height is exactly
// 15 it jumps back to where it started and that frame's copy goes 2 s later.
#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Template.h"

class Transform;

namespace glimmerfold {

class Bonuslevel : public Behaviour {
 public:
  Template cube;
  Ref<Transform> barrelEnd;

  void Start() override;
  void Update() override;

 private:
  Vector3 start_{0, 0, 0};
};

}  // namespace glimmerfold
