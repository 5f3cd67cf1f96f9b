#pragma once
// On a share-on-Facebook button: a click pays RewardCoins through the framework's social action.
// The click listener is added to the button on the same object when it starts.
#include "platform/object/Behaviour.h"

namespace glimmerfold {

class FBShareHandler : public Behaviour {
 public:
  int RewardCoins = 0;  // coins passed to the action (scene preset)

  void Start() override;
  void Fields(FieldTable& t) override;
  void OnClick();
};

}  // namespace glimmerfold
