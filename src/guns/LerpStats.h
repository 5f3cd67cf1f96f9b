#pragma once
// On the gun page: every frame the statistics bars ease toward the values of the gun on show.
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

namespace glimmerfold {

class GunSelectionCs;

class LerpStats : public Behaviour {
 public:
  Ref<GunSelectionCs> gunPage;  // the page whose bars ease; the running page when unset

  void Update() override;
};

}  // namespace glimmerfold
