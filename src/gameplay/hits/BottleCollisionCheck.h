#pragma once
// A thrown bottle meeting the ground: the first touch bursts it and, unless it is a flying
// bottle, fails the level 3 s later.
#include "platform/object/Behaviour.h"
#include "platform/object/Template.h"

namespace glimmerfold {

class BottleCollisionCheck : public Behaviour {
 public:
  bool isActive = true;  // until its first ground contact
  Template blastParticle;
  bool isFlyBottle = false;  // may land without failing the level

  BottleCollisionCheck();
  void OnCollisionEnter(const Collision& collision) override;
  void Fields(FieldTable& t) override;

  // Opens the older flow's failed scene (bound by scenes only).
  void LevelFailed();
};

}  // namespace glimmerfold
