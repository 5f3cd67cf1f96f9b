#pragma once
// A physical projectile: pushed forward by 15000 in every physics step, it applies the hit
// table to what it touches. After a bottle or a box it is gone at once; a character leaves
// it in place. Its `test` is never cleared, so one projectile handles at most one
// once-per-shot row.
#include "gameplay/hits/HitTable.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Template.h"

namespace glimmerfold {

class Bullet : public Behaviour {
 public:
  Template particalsBlue, particalsGreen, particalsYellow, particalsPink, particalsSpcl, whiteBlood;
  bool test = false;

  void FixedUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;
  void Fields(FieldTable& t) override;
};

}  // namespace glimmerfold
