#pragma once
// The light of the muzzle flash: full when the flash object is shown, then fading by
// Speed per second of game time, and off below 0.05.
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class Light;

namespace glimmerfold {

class MuzzleFlash : public Behaviour {
 public:
  float Speed = 10;      // intensity lost per second
  Ref<Light> lightComp;  // the light on this object, taken at start and at each enabling

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void Fields(FieldTable& t) override;
};

}  // namespace glimmerfold
