#pragma once
// Drops a parachute target every 101 frames (counter +0.01 a frame up to 1, single
// precision); each copy lives 8 s.
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Template.h"

class GameObject;
class Transform;

namespace glimmerfold {

class PARRASHOOT : public Behaviour {
 public:
  Template rocketPrefab;
  Ref<Transform> barrelEnd;
  float t = 0;                  // frame counter; a start value shifts the first release
  Ref<GameObject> gamemanager;  // set in some scenes, not used

  void Update() override;
  void Fields(FieldTable& table) override;
};

}  // namespace glimmerfold
