#pragma once
// Fire only, with a physical projectile: on a frame the pointer goes down, each touch in
// `button` plays "shoot" on the gun and, while the allowance lasts at normal speed, throws
// a copy of `bullet` from barrelEnd with a force of 20000 forward; the shot is counted on
// the next frame together with the level's completion test. Unfired shots are not counted.
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Template.h"

class GameObject;
class ScreenPicture;
class Transform;

namespace glimmerfold {

class Shooting : public Behaviour {
 public:
  Ref<ScreenPicture> button;
  Ref<GameObject> gun;
  Template bullet;  // the projectile
  Ref<Transform> barrelEnd;
  static inline bool TempBool = false;  // the last press fired

  Shooting();
  void Update() override;

 private:
  void CountShot();
};

}  // namespace glimmerfold
