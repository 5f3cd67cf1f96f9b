#pragma once
// On the gun page: whenever the gun on show changes (and when the page first shows), the
// browse controls fade so that the one at an end of the list looks dimmed.
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

namespace glimmerfold {

class GunSelectionCs;

class CheckNextPreBtns : public Behaviour {
 public:
  Ref<GunSelectionCs> gunPage;  // the page whose controls fade; the running page when unset

  void OnEnable() override;
  void Update() override;

 private:
  int shownIndx_ = -1;  // the gun the controls were last faded for; -1: fade on the next frame
};

}  // namespace glimmerfold
