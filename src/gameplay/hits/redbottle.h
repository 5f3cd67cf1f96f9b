#pragma once
// A thrower: every 41 frames (counter +0.01 a frame in single precision, compared with 0.4
// in double precision) it throws a copy of its template from barrelEnd, pushed along the
// spawn point's up axis by 3000, and removes it 10 s later.
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Template.h"

class Transform;

namespace glimmerfold {

class redbottle : public Behaviour {
 public:
  Template rocketPrefab;  // what it throws
  Ref<Transform> barrelEnd;
  float t = 0;  // frame counter

  void Update() override;
  void Fields(FieldTable& table) override;
};

}  // namespace glimmerfold
