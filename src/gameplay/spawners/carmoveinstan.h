#pragma once
// Sends a car every 131 frames: the counter grows by 0.01 a frame (single precision) and
// is compared with 1.3 in double precision; each copy lives 20 s.
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Template.h"

class GameObject;
class Transform;

namespace glimmerfold {

class carmoveinstan : public Behaviour {
 public:
  Template rocketPrefab;
  Ref<Transform> barrelEnd;
  float t = 0;  // frame counter; a start value shifts the first release

  void Update() override;
  void Fields(FieldTable& table) override;
};

}  // namespace glimmerfold
