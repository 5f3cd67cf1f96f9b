#pragma once
// Keeps a level object switched off until the player has closed the mission panel, then
// switches it on `delay` seconds of play later. A mortar's first lob therefore flies while
// the player can shoot it, not while the panel holds the level still.
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class GameObject;

namespace glimmerfold {

class TargetPopUp;

class StartAfterMission : public Behaviour {
 public:
  Ref<GameObject> held;  // switched off by the level builder; switched on here
  float delay = 0;       // game seconds after the panel closes

  void Start() override;
  void Update() override;
  void Fields(FieldTable& t) override;

 private:
  Ref<TargetPopUp> panel_;  // the level's mission panel, found at start (none: play has begun)
  float played_ = 0;        // game seconds since the panel closed
};

}  // namespace glimmerfold
