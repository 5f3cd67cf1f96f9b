#pragma once
// Throws a bottle every 41 frames: the counter grows by 0.01 a frame (single precision)
// and is compared with 0.4 in double precision. Each copy lives 10 s and, when it has a
// rigid body, gets one continuous push of 4000 along the spawn point's up axis.
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Template.h"

class GameObject;
class Transform;

namespace glimmerfold {

class instanciatebottle : public Behaviour {
 public:
  Template rocketPrefab;
  Ref<Transform> barrelEnd;
  float t = 0;  // frame counter; a start value shifts the first release

  void Update() override;
  void Fields(FieldTable& table) override;
};

}  // namespace glimmerfold
