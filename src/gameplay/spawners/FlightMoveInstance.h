#pragma once
// Three flight lanes on frame counts (each counter +0.01 a frame, single precision), checked
// in the order t, b, a; every copy lives 40 s.
//   t: 2.5 -> every 251 frames, rocketPrefab  at barrelEnd
//   b: 3.5 -> every 351 frames, rocketPrefab2 at barrelEnd2
//   a: 5   -> every 500 frames, rocketPrefab1 at barrelEnd1
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Template.h"

class Transform;

namespace glimmerfold {

class FlightMoveInstance : public Behaviour {
 public:
  Template rocketPrefab, rocketPrefab1, rocketPrefab2;
  Ref<Transform> barrelEnd, barrelEnd1, barrelEnd2;
  float t = 0, a = 0, b = 0;  // frame counters

  void Update() override;
  void Fields(FieldTable& table) override;
};

}  // namespace glimmerfold
