#pragma once
// Releases a bird every 201 frames (the counter grows by 0.01 a frame up to 2, in single
// precision); each copy lives 8 s. Counted in rendered frames, not seconds.
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Template.h"

class GameObject;
class Transform;

namespace glimmerfold {

class birdrelease : public Behaviour {
 public:
  Template rocketPrefab;
  Ref<Transform> barrelEnd;
  float t = 0;  // frame counter; a start value shifts the first release

  void Update() override;
  void Fields(FieldTable& table) override;
};

}  // namespace glimmerfold
